/*
 * Turns the built-in types into `Value` trees and back, and holds the untemplated steps that the
 * header's templates call for fields, elements, entries, enumerations and bounds. Reading recurses
 * through `Target`, which pairs a place with the read function of its type. When a nested read
 * throws `SerialError`, the step that called it adds its own name or index and rethrows, so the
 * path forms from the innermost place outwards.
 */
#include "engine/serial/serializer.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/serial/json.h"
#include "engine/values/text.h"

namespace zv::serial_detail {
namespace {

using FloatNames = std::initializer_list<std::pair<std::string_view, float*>>;

/// Reads the floats of a vector, rectangle or colour: an array of them, or an object that names them.
void ReadFloats(const Value& value, FloatNames parts, SerialForm form) {
  size_t index = 0;
  for (const auto& [name, place] : parts) {
    if (value.IsMap()) {
      ReadField(value, name, Target::Of(*place), form);
    } else {
      // The count is checked before the first float is read, so a list of three never half fills a
      // colour. An object may leave names out, and those floats keep their values; nil is refused.
      ReadElement(ElementsOf(value, parts.size()), index++, Target::Of(*place), form);
    }
  }
}

template <class T>
Value Plain(const T& source) {
  return source;
}
Value Plain(TimeSpan span) { return span.Ticks(); }
Value Plain(glm::vec2 vector) { return Value::List({vector.x, vector.y}); }
Value Plain(glm::vec3 vector) { return Value::List({vector.x, vector.y, vector.z}); }
// A corner and a size, not two corners: min (1, 2) and max (4, 6) give [1, 2, 3, 4].
Value Plain(const Rect& rect) { return Value::List({rect.min.x, rect.min.y, rect.Width(), rect.Height()}); }
Value Plain(const Color& color) { return Value::List({color.r, color.g, color.b, color.a}); }

void Fill(const Value& value, bool& flag, SerialForm) { flag = value.AsBool(); }
void Fill(const Value& value, uint64_t& number, SerialForm) { number = value.AsUnsigned(); }
void Fill(const Value& value, float& number, SerialForm) { number = value.AsFloat(); }
void Fill(const Value& value, double& number, SerialForm) { number = value.AsDouble(); }
void Fill(const Value& value, std::string& text, SerialForm) { text = value.IsNil() ? "" : value.AsText(); }
void Fill(const Value& value, DateTime& time, SerialForm) { time = value.AsDateTime(); }
void Fill(const Value& value, TimeSpan& span, SerialForm) { span = TimeSpan::FromTicks(value.AsLong()); }
void Fill(const Value& value, Value& copy, SerialForm) { copy = value; }

void Fill(const Value& value, Bytes& bytes, SerialForm) try {
  // Text is taken as Base64, since JSON has no binary type. A bad encoding becomes a
  // `SerialError`, because the handlers that add the path catch nothing else.
  bytes = value.IsNil() ? Bytes() : value.IsText() ? FromBase64(value.AsText()) : value.AsBinary();
} catch (const std::invalid_argument& error) {
  throw SerialError(error.what());
}

void Fill(const Value& value, glm::vec2& vector, SerialForm form) {
  ReadFloats(value, {{"x", &vector.x}, {"y", &vector.y}}, form);
}

void Fill(const Value& value, glm::vec3& vector, SerialForm form) {
  ReadFloats(value, {{"x", &vector.x}, {"y", &vector.y}, {"z", &vector.z}}, form);
}

void Fill(const Value& value, Rect& rect, SerialForm form) {
  // Starting from the present size lets an object name only some parts. `max` has to follow from
  // `min` afterwards: a rectangle from x 0 to 10 that reads {"x": 5} keeps its width and ends at
  // 15.
  Vec2 size = rect.Size();
  ReadFloats(value, {{"x", &rect.min.x}, {"y", &rect.min.y}, {"width", &size.x}, {"height", &size.y}}, form);
  rect.max = rect.min + size;
}

void Fill(const Value& value, Color& color, SerialForm form) {
  if (!value.IsText())
    return ReadFloats(value, {{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}}, form);
  const std::optional<Color> parsed = Color::Parse(value.AsText());
  if (!parsed) throw SerialError(fmt::format("\"{}\" is not a colour", Excerpt(value.AsText())));
  color = *parsed;
}

[[noreturn]] void ThrowUnknownName(const Value& name) {
  throw SerialError(fmt::format("\"{}\" is not a known name", Excerpt(name.AsText())));
}

}  // namespace

template <class T>
Value BuiltInSerializer<T>::Write(const T& source, SerialForm) {
  return Plain(source);
}

template <class T>
void BuiltInSerializer<T>::Read(const Value& value, T& target, SerialForm form) {
  Fill(value, target, form);
}

// The header only declares these two members, so a type added to its list needs a line here as
// well, or the program will not link.
template struct BuiltInSerializer<bool>;
template struct BuiltInSerializer<uint64_t>;
template struct BuiltInSerializer<float>;
template struct BuiltInSerializer<double>;
template struct BuiltInSerializer<std::string>;
template struct BuiltInSerializer<Bytes>;
template struct BuiltInSerializer<DateTime>;
template struct BuiltInSerializer<TimeSpan>;
template struct BuiltInSerializer<Value>;
template struct BuiltInSerializer<glm::vec2>;
template struct BuiltInSerializer<glm::vec3>;
template struct BuiltInSerializer<Rect>;
template struct BuiltInSerializer<Color>;

void WriteField(Value& record, std::string_view name, Value value) { record.Set(name, std::move(value)); }

bool ReadField(const Value& record, std::string_view name, Target target, SerialForm form) {
  // `EntriesOf` comes first, so a record that is neither nil nor a map throws even when the name
  // is empty. Nil has no entries, which is why it leaves a record as it was. An empty name belongs
  // to a field that this form does not hold.
  if (EntriesOf(record).empty() || name.empty()) return false;
  const Value* value = record.Find(name);
  if (!value) return false;
  try {
    target.read(*value, target.place, form);
  } catch (SerialError& error) {
    error.InField(name);
    throw;
  }
  return true;
}

// The index is not checked here: callers loop within the size, or have had it checked by
// `ElementsOf` with a count.
void ReadElement(const Value::Array& elements, size_t index, Target target, SerialForm form) try {
  target.read(elements[index], target.place, form);
} catch (SerialError& error) {
  error.InElement(index);
  throw;
}

void ReadEntry(const Value::Entry& entry, Target target, SerialForm form) try {
  target.read(entry.value, target.place, form);
} catch (SerialError& error) {
  // A key that is not text has no name to quote, so its JSON stands in for it in the path.
  error.InField(Excerpt(entry.key.IsText() ? entry.key.AsText() : WriteJson(entry.key)));
  throw;
}

const Value::Array& ElementsOf(const Value& value) {
  // Static, because callers keep the returned reference while they loop.
  static const Value::Array none;
  return value.IsNil() ? none : value.AsArray();
}

// Unlike the overload without a count, this one refuses nil, as a fixed number of places cannot be
// left empty.
const Value::Array& ElementsOf(const Value& value, size_t count) {
  const Value::Array& elements = value.AsArray();
  if (elements.size() != count)
    throw SerialError(fmt::format("expected {} elements, found {}", count, elements.size()));
  return elements;
}

const Value::Map& EntriesOf(const Value& value) {
  static const Value::Map none;
  return value.IsNil() ? none : value.AsMap();
}

int ReadEnum(const Value& value, const EnumTable& names, SerialForm form) {
  // Names are accepted in JSON only. In the other forms text goes on to `AsInt`, which throws the
  // mismatch.
  if (form != SerialForm::Json || !value.IsText()) return value.AsInt();
  if (const std::optional<int> number = names.Parse(value.AsText(), LetterCase::Exact)) return *number;
  ThrowUnknownName(value);
}

std::optional<int> ReadEnumKey(const Value& key, const EnumTable& names, SerialForm form) {
  if (form == SerialForm::MessagePack || !key.IsText()) return NumericKey(key).AsInt();
  const std::optional<int> number = names.Parse(key.AsText(), LetterCase::Exact);
  // In the cloud form an unknown name comes back as no key, and `MapSerializer` then skips the
  // entry. In JSON the same name is an error.
  if (!number && form == SerialForm::Json) ThrowUnknownName(key);
  return number;
}

double Bound(double number, const Bounds& bounds) {
  if (bounds.Holds(number)) return number;
  // Only the lower bound can be forgiving. With bounds from 1 to 10 and `raise` set, 0 reads as 1,
  // but 11 still throws.
  if (bounds.raise && number < bounds.least) return bounds.least;
  throw SerialError(fmt::format("{} is outside its bounds, {}", number, Describe(bounds)));
}

Value NumericKey(const Value& key) {
  // "12" becomes the integer 12. Text that is no number comes back unchanged, so that the caller's
  // integer read reports it.
  const std::optional<int64_t> number = key.IsText() ? ParseLong(key.AsText()) : std::nullopt;
  return number ? Value(*number) : key;
}

}  // namespace zv::serial_detail

namespace zv {

std::string Describe(const Bounds& bounds) {
  // An infinite limit counts as none, and is left out of the text.
  const bool hasLeast = std::isfinite(bounds.least);
  const bool hasMost = std::isfinite(bounds.most);
  if (hasLeast && hasMost) return fmt::format("from {} to {}", bounds.least, bounds.most);
  if (hasLeast) return fmt::format("at least {}", bounds.least);
  return hasMost ? fmt::format("at most {}", bounds.most) : "any number";
}

}  // namespace zv
