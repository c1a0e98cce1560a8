#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/serial/serial_error.h"
#include "engine/values/bytes.h"
#include "engine/values/date_time.h"

namespace zv {

/// A tree of untyped data: what MessagePack, JSON and cloud documents are read into and written from.
///
///     const Value params = Value::Object({{"level", 12}, {"result", "win"}});
///     const int level = params["level"].AsInt();
class Value {
 public:
  /// `Unsigned` holds only the integers that are too large for `Integer`.
  enum class Kind { Nil, Bool, Integer, Unsigned, Float, Double, Text, Binary, Time, Extension, Array, Map };

  /// A MessagePack extension value other than a timestamp.
  struct Extension {
    int8_t type = 0;
    Bytes payload;
    bool operator==(const Extension&) const = default;
  };

  struct Entry;
  using Array = std::vector<Value>;
  /// Entries in the order in which they were added.
  using Map = std::vector<Entry>;

  Value();
  Value(std::nullptr_t);
  template <std::same_as<bool> Bool>
  Value(Bool flag) : Value() {
    _data.emplace<bool>(flag);
  }
  Value(int number);
  Value(unsigned number);
  Value(long number);
  Value(long long number);
  Value(unsigned long number);
  Value(unsigned long long number);
  Value(float number);
  Value(double number);
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(Bytes bytes);
  Value(DateTime time);
  Value(Extension extension);
  Value(Array elements);
  Value(Map entries);

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  static Value Object();
  static Value Object(std::initializer_list<Entry> entries);
  static Value List(std::initializer_list<Value> elements = {});

  Kind GetKind() const { return static_cast<Kind>(_data.index()); }
  bool IsNil() const { return GetKind() == Kind::Nil; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInteger() const { return GetKind() == Kind::Integer || GetKind() == Kind::Unsigned; }
  bool IsNumber() const { return IsInteger() || GetKind() == Kind::Float || GetKind() == Kind::Double; }
  bool IsText() const { return GetKind() == Kind::Text; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsMap() const { return GetKind() == Kind::Map; }

  /// Each throws `SerialError` for a value of another kind, or a number that does not fit.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsLong() const;
  uint64_t AsUnsigned() const;
  int64_t AsIntegerIn(int64_t least, int64_t most) const;
  /// These two take any number.
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;
  const Bytes& AsBinary() const;
  /// Takes ISO text too, which is how JSON holds a date-time.
  DateTime AsDateTime() const;
  const Extension& AsExtension() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Map& AsMap() const;
  Map& AsMap();

  /// The value under `key`; null when there is none, or when this is no map. Of repeated keys the last one counts.
  const Value* Find(std::string_view key) const;
  /// Like `Find`, but gives nil for what is missing, so that look-ups can be chained.
  const Value& operator[](std::string_view key) const;
  /// Adds or replaces an entry. Nil becomes a map first.
  void Set(std::string_view key, Value value);
  /// Appends an element. Nil becomes an array first.
  void Add(Value element);

  bool operator==(const Value& other) const;

 private:
  template <class T>
  const T& Get(Kind wanted) const;

  std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string, Bytes, DateTime, Extension, Array,
               Map>
      _data;
};

struct Value::Entry {
  Value key;
  Value value;
  bool operator==(const Entry&) const = default;
};

}  // namespace zv
