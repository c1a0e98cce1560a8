/*
 * Holds one node of a stored tree as a variant, and checks its kind and range on each typed read,
 * throwing `SerialError` on a mismatch. Integers are kept as `int64_t` whenever they fit, and
 * `uint64_t` is left for larger ones; the integer reads and the comparison rely on this. Maps are
 * plain sequences of entries, searched by text key from the back. `Set` and `Add` turn a nil value
 * into a map or a list, so a tree can be grown from an empty `Value`.
 */
#include "engine/serial/value.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace zv {
namespace {

using Kind = Value::Kind;

[[noreturn]] void ThrowMismatch(Kind wanted, Kind found) {
  // Indexed by `Kind`, so the names must keep the order of that enumeration, and a new kind needs
  // a name at its own position.
  constexpr std::array kNames = {"nil",  "a boolean",   "an integer",  "an integer",   "a number", "a number",
                                 "text", "binary data", "a date-time", "an extension", "an array", "a map"};
  throw SerialError(
      fmt::format("expected {}, found {}", kNames[std::to_underlying(wanted)], kNames[std::to_underlying(found)]));
}

[[noreturn]] void ThrowOutOfRange(auto number) { throw SerialError(fmt::format("{} is out of range", number)); }

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(int number) : _data(int64_t{number}) {}
Value::Value(unsigned number) : _data(int64_t{number}) {}
Value::Value(long number) : _data(int64_t{number}) {}
Value::Value(long long number) : _data(int64_t{number}) {}
Value::Value(unsigned long number) : Value(static_cast<unsigned long long>(number)) {}
Value::Value(unsigned long long number) : _data(uint64_t{number}) {
  // 5u is stored just like 5, so the two compare equal, while 2^63 does not fit and stays
  // unsigned.
  if (std::in_range<int64_t>(number)) _data = static_cast<int64_t>(number);
}
Value::Value(float number) : _data(number) {}
Value::Value(double number) : _data(number) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(Bytes bytes) : _data(std::move(bytes)) {}
Value::Value(DateTime time) : _data(time) {}
Value::Value(Extension extension) : _data(std::move(extension)) {}
Value::Value(Array elements) : _data(std::move(elements)) {}
Value::Value(Map entries) : _data(std::move(entries)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments go through a temporary, because the source may be a part of this very tree.
Value& Value::operator=(const Value& other) { return *this = Value(other); }
Value& Value::operator=(Value&& other) noexcept {
  // Takes the source out before the old data is destroyed, which might own it.
  Value taken(std::move(other));
  _data = std::move(taken._data);
  return *this;
}

Value Value::Object() { return Map(); }
Value Value::Object(std::initializer_list<Entry> entries) { return Map(entries); }
Value Value::List(std::initializer_list<Value> elements) { return Array(elements); }

template <class T>
const T& Value::Get(Kind wanted) const {
  // Checked before `std::get`, which would otherwise throw `std::bad_variant_access`, an error
  // that the path handlers do not catch.
  if (GetKind() != wanted) ThrowMismatch(wanted, GetKind());
  return std::get<T>(_data);
}

bool Value::AsBool() const { return Get<bool>(Kind::Bool); }

int Value::AsInt() const {
  return static_cast<int>(AsIntegerIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t Value::AsLong() const {
  // Whatever is still unsigned exceeds `int64_t`, so it is an integer of the wrong size rather
  // than of the wrong kind.
  if (const auto* large = std::get_if<uint64_t>(&_data)) ThrowOutOfRange(*large);
  return Get<int64_t>(Kind::Integer);
}

uint64_t Value::AsUnsigned() const {
  if (const auto* large = std::get_if<uint64_t>(&_data)) return *large;
  // Large numbers have returned by now, so this only has to refuse negative ones: -1 is out of
  // range.
  return static_cast<uint64_t>(AsIntegerIn(0, std::numeric_limits<int64_t>::max()));
}

int64_t Value::AsIntegerIn(int64_t least, int64_t most) const {
  const int64_t number = AsLong();
  if (number < least || number > most) ThrowOutOfRange(number);
  return number;
}

float Value::AsFloat() const {
  const double number = AsDouble();
  const auto narrowed = static_cast<float>(number);
  // 1e300 would turn into infinity and is refused, but a stored infinity passes. Lost precision is
  // accepted: 16777217 reads as 16777216.
  if (std::isinf(narrowed) && !std::isinf(number)) ThrowOutOfRange(number);
  return narrowed;
}

double Value::AsDouble() const {
  // Any numeric kind will do, as a writer may have stored 2.0 as the integer 2. The reverse does
  // not hold: the integer reads refuse floats.
  if (const auto* number = std::get_if<int64_t>(&_data)) return static_cast<double>(*number);
  if (const auto* number = std::get_if<uint64_t>(&_data)) return static_cast<double>(*number);
  if (const auto* number = std::get_if<float>(&_data)) return *number;
  return Get<double>(Kind::Double);
}

const std::string& Value::AsText() const { return Get<std::string>(Kind::Text); }
const Bytes& Value::AsBinary() const { return Get<Bytes>(Kind::Binary); }

DateTime Value::AsDateTime() const {
  if (IsText()) {
    // Text that does not parse falls through to `Get`, which reports that it found text instead of
    // a date-time.
    if (const std::optional<DateTime> time = DateTime::ParseIso(AsText())) return *time;
  }
  return Get<DateTime>(Kind::Time);
}

const Value::Extension& Value::AsExtension() const { return Get<Extension>(Kind::Extension); }
const Value::Array& Value::AsArray() const { return Get<Array>(Kind::Array); }
// Casting the constness away is allowed because this overload is only called on a value that is
// not const.
Value::Array& Value::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
const Value::Map& Value::AsMap() const { return Get<Map>(Kind::Map); }
Value::Map& Value::AsMap() { return const_cast<Map&>(std::as_const(*this).AsMap()); }

const Value* Value::Find(std::string_view key) const {
  const auto* entries = std::get_if<Map>(&_data);
  if (!entries) return nullptr;
  // Backwards, so that the last of several equal keys wins: {"a": 1, "a": 2} finds 2. Keys that
  // are not text are passed over, and the cost grows with the number of entries.
  for (auto entry = entries->rbegin(); entry != entries->rend(); ++entry) {
    const auto* text = std::get_if<std::string>(&entry->key._data);
    if (text && *text == key) return &entry->value;
  }
  return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
  // A shared nil makes chained lookups work: in `value["a"]["b"]` a missing "a" gives nil, whose
  // own lookup gives nil again.
  static const Value nil;
  const Value* found = Find(key);
  return found ? *found : nil;
}

void Value::Set(std::string_view key, Value value) {
  if (IsNil()) _data = Map();
  if (const Value* existing = Find(key)) {
    // Replaced in place, so the entry keeps its position. `Find` returns null for a value that is
    // no map, and `AsMap` below then throws.
    const_cast<Value&>(*existing) = std::move(value);
  } else {
    AsMap().push_back({key, std::move(value)});
  }
}

void Value::Add(Value element) {
  if (IsNil()) _data = Array();
  AsArray().push_back(std::move(element));
}

// The stored type counts as well as the number: the float 1, the double 1 and the integer 1 all
// differ from one another.
bool Value::operator==(const Value& other) const { return _data == other._data; }

}  // namespace zv
