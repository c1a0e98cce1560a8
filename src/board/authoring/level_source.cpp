/*
 * Converts between a level's JSON text and its typed record, by way of a generic `Value` tree.
 * Reading checks the keys and expands shorthand in the tree first, then fills the typed structs,
 * and last checks the solution against the boxes. Writing goes the other way: `Compact` drops
 * defaults and restores the shorthand, and `TextFlow` sets the result within the line width.
 * Shorthand that `Compact` writes must be something `ExpandSlot` can undo, or a saved level would
 * not load.
 */
#include "board/authoring/level_source.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/content_path.h"
#include "engine/serial/json.h"

namespace zv {
namespace {

constexpr size_t kLineWidth = 120;
constexpr size_t kIndent = 2;

// Reading.

/// What a source holds besides the record.
struct Recording {
  std::vector<SolutionTap> solution;
  static constexpr auto Fields = std::tuple{Field{"solution", &Recording::solution}};
};

// The accepted keys come from `T::Fields`, so a field added there is accepted here too. `place`
// goes into the message, as in `boxes[2].itemSlots[0]`.
template <Record T>
void RefuseUnknownKeys(const Value& record, std::string_view place) {
  if (!record.IsMap()) throw SerialError(fmt::format("{}: expected an object", place));
  for (const Value::Entry& entry : record.AsMap()) {
    const std::string& key = entry.key.AsText();
    const bool known = std::apply([&](const auto&... field) { return ((field.name == key) || ...); }, T::Fields);
    if (!known) throw SerialError(fmt::format("{}: unknown key {:?}", place, key));
  }
}

/// Calls `visit(element, place)` for the elements of the array under `key`, apart from nulls.
void ForEachIn(Value& record, std::string_view key, std::string_view prefix,
               const std::function<void(Value&, const std::string&)>& visit) {
  for (auto& [name, list] : record.AsMap()) {
    // A missing key or a value that is no array visits nothing and raises no error here.
    if (name.AsText() != key || !list.IsArray()) continue;
    for (size_t i = 0; Value & element : list.AsArray()) {
      if (!element.IsNil()) visit(element, fmt::format("{}{}[{}]", prefix, key, i));
      // Nulls count too, so the place agrees with the text: in `[null, {}]` the object is element
      // 1.
      ++i;
    }
  }
}

void ExpandSlot(Value& slot, const std::string& place) {
  // A bare colour name stands for a slot with nothing else set. It has to be expanded before the
  // check, which refuses anything but an object.
  if (slot.IsText()) slot = Value::Object({{"color", slot}});
  RefuseUnknownKeys<ItemSlotData>(slot, place);
}

void ExpandBox(Value& box, const std::string& place) {
  // Goes first because it also establishes that the box is an object, which `ForEachIn` relies on.
  RefuseUnknownKeys<BoxData>(box, place);
  ForEachIn(box, "itemSlots", place + '.', ExpandSlot);
  ForEachIn(box, "garageSlots", place + '.', ExpandSlot);
}

void CheckSolution(const LevelSource& source) {
  for (size_t i = 0; const SolutionTap& tap : source.solution) {
    // With three boxes the valid indices are 0 to 2, and an index whose entry holds no box is
    // refused as well. This needs the level to be read already.
    if (tap.box < 0 || tap.box >= std::ssize(source.level.boxes) || !source.level.boxes[tap.box])
      throw SerialError(fmt::format("solution[{}]: there is no box {}", i, tap.box));
    if (tap.wait < 0) throw SerialError(fmt::format("solution[{}]: the wait is negative", i));
    ++i;
  }
}

// Writing.

template <class T>
Value Compact(const T& source);

template <class T>
Value Compact(const std::optional<T>& entry) {
  // An entry without a box is written as null, not dropped, since solution taps refer to boxes by
  // index.
  return entry ? Compact(*entry) : Value();
}

template <class T>
Value Compact(const NullableList<T>& list) {
  Value elements = Value::List();
  for (const T& element : list) elements.Add(Compact(element));
  return elements;
}

/// The fields that differ from their defaults, and always the first, which tells what the record is.
template <Record T>
Value CompactFields(const T& record) {
  const T defaults{};
  Value fields = Value::Object();
  const auto write = [&](const auto& field) {
    // The map is empty only for the first field, which is how that one gets written even at its
    // default.
    if (fields.AsMap().empty() || record.*field.member != defaults.*field.member)
      fields.Set(field.name, Compact(record.*field.member));
  };
  std::apply([&](const auto&... field) { (write(field), ...); }, T::Fields);
  return fields;
}

template <class T>
Value Compact(const T& source) {
  if constexpr (NamedEnum<T>) {
    return NameOf(source);
  } else if constexpr (std::is_same_v<T, ItemSlotData>) {
    if (source.IsNil()) return Value();
    // Compares with a slot that has this colour and defaults elsewhere. If they are equal, the
    // colour name alone says it all; one element more and the slot is written as an object.
    return source == ItemSlotData{.color = source.color} ? Compact(source.color) : CompactFields(source);
  } else if constexpr (Record<T>) {
    return CompactFields(source);
  } else {
    return ToValue(source, SerialForm::Json);
  }
}

std::string Label(const Value::Entry& entry) { return WriteJson(entry.key) + ": "; }

std::string OneLine(const Value& value) {
  std::vector<std::string> parts;
  if (value.IsArray()) {
    for (const Value& element : value.AsArray()) parts.push_back(OneLine(element));
    return fmt::format("[{}]", fmt::join(parts, ", "));
  }
  if (value.IsMap()) {
    for (const Value::Entry& entry : value.AsMap()) parts.push_back(Label(entry) + OneLine(entry.value));
    return fmt::format("{{{}}}", fmt::join(parts, ", "));
  }
  // For floats, fmt gives the shortest text that reads back as the same number.
  return value.GetKind() == Value::Kind::Float ? fmt::format("{}", value.AsFloat()) : WriteJson(value);
}

/// Writes JSON as prose is set: values follow one another, and a line is broken only when it is full.
class TextFlow {
 public:
  /// The outermost object, with a line for each key.
  std::string Document(const Value& root) {
    _text = "{";
    for (const Value::Entry& entry : root.AsMap()) {
      // Comparing addresses tells the first entry without a counter.
      Separate(&entry == &root.AsMap().front(), /*onNewLine=*/true, kIndent);
      Write(Label(entry), entry.value, kIndent, /*lineEach=*/entry.key == Value("boxes"));
    }
    return _text + "\n}\n";
  }

 private:
  // Before any line break `rfind` gives `npos`, and adding 1 wraps it to 0, so the column is then
  // the whole length.
  size_t Column() const { return _text.size() - (_text.rfind('\n') + 1); }
  /// Leaves room for the blank before the text, and for the comma or brackets after it.
  bool Fits(std::string_view text) const { return Column() + text.size() + 4 <= kLineWidth; }

  void NewLine(size_t indent) { _text += '\n' + std::string(indent, ' '); }
  void Separate(bool first, bool onNewLine, size_t indent) {
    if (!first) _text += onNewLine ? "," : ", ";
    if (onNewLine) NewLine(indent);
  }

  void Write(const std::string& label, const Value& value, size_t indent, bool lineEach = false) {
    const std::string line = label + OneLine(value);
    // A value stays on the current line if it fits there whole. A scalar has nowhere to break, so
    // it is written even when it is too long.
    const bool wrap = lineEach || !Fits(line);
    if (wrap && value.IsArray()) {
      _text += label;
      WriteArray(value.AsArray(), indent, lineEach);
    } else if (wrap && value.IsMap()) {
      _text += label;
      WriteMap(value.AsMap(), indent);
    } else {
      _text += line;
    }
  }

  void WriteArray(const Value::Array& elements, size_t indent, bool lineEach) {
    _text += '[';
    for (const Value& element : elements) {
      const bool first = &element == &elements.front();
      // The first element always opens a new line below the bracket. Later ones do so only if they
      // would overflow or `lineEach` is set.
      Separate(first, first || lineEach || !Fits(OneLine(element)), indent + kIndent);
      Write({}, element, indent + kIndent);
    }
    NewLine(indent);
    _text += ']';
  }

  void WriteMap(const Value::Map& entries, size_t indent) {
    _text += '{';
    for (const Value::Entry& entry : entries) {
      const bool first = &entry == &entries.front();
      // The first key follows the brace directly. A broken line is indented by one column, the
      // width of that brace.
      Separate(first, !first && !Fits(Label(entry) + OneLine(entry.value)), indent + 1);
      Write(Label(entry), entry.value, indent + 1);
    }
    _text += '}';
  }

  std::string _text;
};

}  // namespace

LevelSource LevelSource::Parse(std::string_view json) {
  Value root = ParseJson(json);
  if (!root.IsMap()) throw SerialError("a level is a JSON object");

  ForEachIn(root, "solution", {}, RefuseUnknownKeys<SolutionTap>);
  ForEachIn(root, "boxes", {}, ExpandBox);
  LevelSource source;
  // `Recording` has just this one field, so the level's keys are still in `root` at this point and
  // are left alone.
  source.solution = FromValue<Recording>(root, SerialForm::Json).solution;
  // `solution` is not part of the level record, so it must be gone before the key check below,
  // which would refuse it.
  std::erase_if(root.AsMap(), [](const Value::Entry& entry) { return entry.key == Value("solution"); });
  RefuseUnknownKeys<VarUrizlevelData>(root, "level");
  ReadValue(root, source.level, SerialForm::Json);
  CheckSolution(source);
  return source;
}

LevelSource LevelSource::Load(const std::filesystem::path& file) try {
  return Parse(RequireFile(file));
} catch (const SerialError& error) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

LevelSource LevelSource::OfPackagedLevel(int levelId) {
  return Load(ContentPath("../level_sources") / (LevelAssetKey(levelId) + ".json"));
}

std::string LevelSource::ToText() const {
  Value root = Compact(level);
  // Set last, so it ends the document; an empty solution leaves no key at all.
  if (!solution.empty()) root.Set("solution", ToValue(solution, SerialForm::Json));
  return TextFlow().Document(root);
}

}  // namespace zv
