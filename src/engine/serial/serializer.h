#pragma once

#include <array>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/serial/field.h"
#include "engine/serial/value.h"
#include "engine/values/enum.h"
#include "engine/values/nullable_list.h"
#include "engine/values/ordered_map.h"
#include "engine/values/ordered_set.h"

namespace zv {

struct Color;
struct Rect;

/// The stored form that a `Value` is made for, or came from. All three write an enumeration as its number.
enum class SerialForm {
  /// Every field. Map keys keep their type.
  MessagePack,
  /// Every field. Map keys are text, an enumeration's being its name; values of enumerations are also read by name.
  Json,
  /// Only the fields marked `Cloud`. Map keys as in JSON, but entries under unknown names are dropped on reading.
  Cloud,
};

/// How a type becomes a `Value` and is read back. Specialise it for a type with a form of its own:
///
///     template <>
///     struct Serializer<Price> {
///       static Value Write(const Price& price, SerialForm form);
///       static void Read(const Value& value, Price& price, SerialForm form);
///     };
template <class T>
struct Serializer;

/// "at least 1", "from 0 to 100".
std::string Describe(const Bounds& bounds);

template <class T>
Value ToValue(const T& source, SerialForm form = SerialForm::MessagePack) {
  return Serializer<T>::Write(source, form);
}

/// Reads over `target`. A record keeps the fields whose keys are missing, and unknown keys are ignored. Nil empties a
/// text, list or map and leaves a record as it is: use `std::optional` or `std::shared_ptr` to tell nil apart.
/// Throws `SerialError`, and may then have changed `target` in part.
template <class T>
void ReadValue(const Value& value, T& target, SerialForm form = SerialForm::MessagePack) {
  Serializer<T>::Read(value, target, form);
}

/// `ReadValue` over a new `T`.
template <class T>
T FromValue(const Value& value, SerialForm form = SerialForm::MessagePack) {
  T target{};
  ReadValue(value, target, form);
  return target;
}

template <class T>
Value ToCloudDocument(const T& record) {
  return ToValue(record, SerialForm::Cloud);
}

template <class T>
T FromCloudDocument(const Value& document) {
  return FromValue<T>(document, SerialForm::Cloud);
}

// The loops and the error handling live in serializer.cpp, so that each new type instantiates very little.
namespace serial_detail {

/// A place of any type to read into.
struct Target {
  template <class T>
  static Target Of(T& place) {
    return {&place,
            [](const Value& value, void* at, SerialForm form) { ReadValue(value, *static_cast<T*>(at), form); }};
  }

  void* place;
  void (*read)(const Value&, void*, SerialForm);
};

void WriteField(Value& record, std::string_view name, Value value);
/// Whether the record holds the field.
bool ReadField(const Value& record, std::string_view name, Target target, SerialForm form);
void ReadElement(const Value::Array& elements, size_t index, Target target, SerialForm form);
void ReadEntry(const Value::Entry& entry, Target target, SerialForm form);
const Value::Array& ElementsOf(const Value& value);
const Value::Array& ElementsOf(const Value& value, size_t count);
const Value::Map& EntriesOf(const Value& value);
int ReadEnum(const Value& value, const EnumTable& names, SerialForm form);
std::optional<int> ReadEnumKey(const Value& key, const EnumTable& names, SerialForm form);
/// JSON and cloud documents hold a numeric key as text.
Value NumericKey(const Value& key);
template <class F>
constexpr std::string_view NameIn(const F& field, SerialForm form) {
  return form == SerialForm::Cloud ? field.cloudName : field.name;
}

/// Throws `SerialError` for a number outside `bounds`, or gives the number that it reads as.
double Bound(double number, const Bounds& bounds);

template <Boundable M>
void BoundAll(M& place, const Bounds& bounds) {
  if constexpr (BoundedNumber<M>) {
    const double bounded = Bound(static_cast<double>(place), bounds);
    if (bounded != static_cast<double>(place)) place = static_cast<M>(bounded);
  } else if constexpr (requires { typename M::mapped_type; }) {
    for (auto& entry : place) BoundAll(entry.second, bounds);
  } else if constexpr (std::is_same_v<M, std::optional<typename M::value_type>>) {
    if (place) BoundAll(*place, bounds);
  } else {
    size_t index = 0;
    for (auto& element : place) {
      try {
        BoundAll(element, bounds);
      } catch (SerialError& error) {
        error.InElement(index);
        throw;
      }
      ++index;
    }
  }
}

template <class F, class M>
void ReadBoundedField(const Value& record, const F& field, M& place, SerialForm form) {
  const std::string_view name = NameIn(field, form);
  if (!ReadField(record, name, Target::Of(place), form) || !field.bounds.IsSet()) return;
  if constexpr (Boundable<M>) {
    try {
      BoundAll(place, field.bounds);
    } catch (SerialError& error) {
      error.InField(name);
      throw;
    }
  }
}

template <class List>
Value WriteElements(const List& list, SerialForm form) {
  Value elements = Value::List();
  for (const auto& element : list) elements.Add(ToValue<typename List::value_type>(element, form));
  return elements;
}

template <class List>
struct ListSerializer {
  static Value Write(const List& list, SerialForm form) { return WriteElements(list, form); }
  static void Read(const Value& value, List& list, SerialForm form) {
    const Value::Array& elements = ElementsOf(value);
    list.clear();
    for (size_t i = 0; i < elements.size(); ++i) {
      typename List::value_type element{};
      ReadElement(elements, i, Target::Of(element), form);
      if constexpr (requires { typename List::key_type; }) {
        list.insert(element);
      } else {
        list.push_back(std::move(element));
      }
    }
  }
};

template <class Map>
struct MapSerializer {
  using Key = Map::key_type;

  static Value Write(const Map& map, SerialForm form) {
    Value::Map entries;
    for (const auto& [key, mapped] : map) entries.push_back({WriteKey(key, form), ToValue(mapped, form)});
    return entries;
  }

  static void Read(const Value& value, Map& map, SerialForm form) {
    const Value::Map& entries = EntriesOf(value);
    map.clear();
    for (const Value::Entry& entry : entries) {
      if (const std::optional<Key> key = ReadKey(entry.key, form)) ReadEntry(entry, Target::Of(map[*key]), form);
    }
  }

 private:
  static Value WriteKey(const Key& key, SerialForm form) {
    if constexpr (NamedEnum<Key> || std::is_integral_v<Key>) {
      if (form != SerialForm::MessagePack) return fmt::format("{}", key);
    }
    return ToValue(key, form);
  }

  static std::optional<Key> ReadKey(const Value& key, SerialForm form) {
    if constexpr (NamedEnum<Key>) {
      const std::optional<int> number = ReadEnumKey(key, EnumTable::Of<Key>(), form);
      return number ? std::optional(static_cast<Key>(*number)) : std::nullopt;
    } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
      return FromValue<Key>(NumericKey(key), form);
    } else {
      return FromValue<Key>(key, form);
    }
  }
};

/// For the types whose bodies are in serializer.cpp.
template <class T>
struct BuiltInSerializer {
  static Value Write(const T& source, SerialForm form);
  static void Read(const Value& value, T& target, SerialForm form);
};

template <class T, class... Listed>
concept OneOf = (std::is_same_v<T, Listed> || ...);

}  // namespace serial_detail

/// Vectors and rectangles are arrays of floats, and a span is its ticks. A colour is four floats, or "#RRGGBB[AA]".
template <serial_detail::OneOf<bool, uint64_t, float, double, std::string, Bytes, DateTime, TimeSpan, Value, glm::vec2,
                               glm::vec3, Rect, Color>
              T>
struct Serializer<T> : serial_detail::BuiltInSerializer<T> {};

template <serial_detail::OneOf<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t> T>
struct Serializer<T> {
  static Value Write(T number, SerialForm) { return static_cast<int64_t>(number); }
  static void Read(const Value& value, T& number, SerialForm) {
    number = static_cast<T>(value.AsIntegerIn(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
};

template <class E>
  requires std::is_enum_v<E>
struct Serializer<E> {
  static Value Write(E source, SerialForm) { return static_cast<int>(source); }
  static void Read(const Value& value, E& target, [[maybe_unused]] SerialForm form) {
    if constexpr (NamedEnum<E>) {
      target = static_cast<E>(serial_detail::ReadEnum(value, EnumTable::Of<E>(), form));
    } else {
      target = static_cast<E>(value.AsInt());
    }
  }
};

template <Record T>
struct Serializer<T> {
  static Value Write(const T& record, SerialForm form) {
    using namespace serial_detail;
    Value map = Value::Object();
    std::apply(
        [&](const auto&... field) {
          ((NameIn(field, form).empty() ? void()
                                        : WriteField(map, NameIn(field, form), ToValue(record.*field.member, form))),
           ...);
        },
        T::Fields);
    return map;
  }

  static void Read(const Value& value, T& record, SerialForm form) {
    using namespace serial_detail;
    std::apply([&](const auto&... field) { (ReadBoundedField(value, field, record.*field.member, form), ...); },
               T::Fields);
  }
};

template <class T>
struct Serializer<std::optional<T>> {
  static Value Write(const std::optional<T>& source, SerialForm form) {
    return source ? ToValue(*source, form) : Value();
  }
  static void Read(const Value& value, std::optional<T>& target, SerialForm form) {
    target.reset();
    if (!value.IsNil()) ReadValue(value, target.emplace(), form);
  }
};

template <class T>
struct Serializer<std::shared_ptr<T>> {
  static Value Write(const std::shared_ptr<T>& source, SerialForm form) {
    return source ? ToValue(*source, form) : Value();
  }
  static void Read(const Value& value, std::shared_ptr<T>& target, SerialForm form) {
    const auto made = value.IsNil() ? nullptr : std::make_shared<std::remove_const_t<T>>();
    if (made) ReadValue(value, *made, form);
    target = made;
  }
};

/// A nil in place of a record is left out of the list, unless the record has a static `FromNil()` to keep its place;
/// one whose `IsNil()` then holds is written back as nil.
template <class T>
struct Serializer<NullableList<T>> {
  static Value Write(const NullableList<T>& list, SerialForm form) {
    if (list.IsNull()) return Value();
    if constexpr (requires(const T& element) { element.IsNil(); }) {
      Value elements = Value::List();
      for (const T& element : list) elements.Add(element.IsNil() ? Value() : ToValue<T>(element, form));
      return elements;
    } else {
      return serial_detail::WriteElements(list, form);
    }
  }
  static void Read(const Value& value, NullableList<T>& list, SerialForm form) {
    using namespace serial_detail;
    list = value.IsNil() ? NullableList<T>() : NullableList<T>::Empty();
    const Value::Array& elements = ElementsOf(value);
    for (size_t i = 0; i < elements.size(); ++i) {
      if (Record<T> && elements[i].IsNil()) {
        if constexpr (requires { T::FromNil(); }) list.push_back(T::FromNil());
        continue;
      }
      T element{};
      ReadElement(elements, i, Target::Of(element), form);
      list.push_back(std::move(element));
    }
  }
};

template <class T, size_t Count>
struct Serializer<std::array<T, Count>> {
  static Value Write(const std::array<T, Count>& list, SerialForm form) {
    return serial_detail::WriteElements(list, form);
  }
  static void Read(const Value& value, std::array<T, Count>& list, SerialForm form) {
    using namespace serial_detail;
    const Value::Array& elements = ElementsOf(value, Count);
    for (size_t i = 0; i < Count; ++i) ReadElement(elements, i, Target::Of(list[i]), form);
  }
};

template <class T>
  requires(!std::is_same_v<T, uint8_t>)
struct Serializer<std::vector<T>> : serial_detail::ListSerializer<std::vector<T>> {};
template <class T>
struct Serializer<std::deque<T>> : serial_detail::ListSerializer<std::deque<T>> {};
template <class T>
struct Serializer<OrderedSet<T>> : serial_detail::ListSerializer<OrderedSet<T>> {};
template <class Key, class Mapped>
struct Serializer<OrderedMap<Key, Mapped>> : serial_detail::MapSerializer<OrderedMap<Key, Mapped>> {};
template <class Key, class Mapped, class Less>
struct Serializer<std::map<Key, Mapped, Less>> : serial_detail::MapSerializer<std::map<Key, Mapped, Less>> {};

}  // namespace zv
