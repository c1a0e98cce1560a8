/*
 * Turns a `Value` tree into MessagePack bytes and back. `Writer` walks the tree and appends to one
 * buffer, to which the library's packer adds the headers and small values, while text, payloads
 * and floats are appended directly. `Reader` receives the library's parse events and passes them
 * to a `ValueBuilder`. Date-times travel as the standard timestamp extension, which both
 * directions convert by hand.
 */
#include "engine/serial/message_pack.h"

#include <bit>

#define MSGPACK_NO_BOOST
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include "engine/serial/value_builder.h"

namespace zv {
namespace {

constexpr uint8_t kFloat32Marker = 0xCA;
constexpr uint8_t kFloat64Marker = 0xCB;

constexpr int8_t kTimestampType = -1;
/// The 64-bit timestamp holds its seconds in this many low bits, and its nanoseconds above them.
constexpr int kTimestampSecondBits = 34;
constexpr uint64_t kNanosecondsPerTick = 100;
constexpr uint64_t kNanosecondsPerSecond = 1'000'000'000;

// Writes the low `size` bytes of `number`, highest first: with a size of 4 the shifts are 24, 16,
// 8 and 0.
void AppendBigEndian(Bytes& bytes, uint64_t number, size_t size) {
  while (size-- > 0) bytes.push_back(static_cast<uint8_t>(number >> (8 * size)));
}

uint64_t BigEndian(ByteView bytes) {
  uint64_t number = 0;
  for (const uint8_t byte : bytes) number = number << 8 | byte;
  return number;
}

// Picks the shortest of the three timestamp forms. A whole second below 2^32 takes 4 bytes, a time
// whose seconds fit in 34 bits takes 8, and the rest take 12. Seconds before 1970 are negative, so
// the cast sets their high bits and they land in the 12-byte form.
Value::Extension ToTimestamp(DateTime time) {
  const auto seconds = static_cast<uint64_t>(time.UnixSeconds());
  const uint64_t nanoseconds = static_cast<uint64_t>(time.Ticks() % TimeSpan::kTicksPerSecond) * kNanosecondsPerTick;
  Bytes payload;
  if (seconds >> kTimestampSecondBits == 0) {
    // The nanoseconds stay below 10^9, which is less than 2^30, so they fit in the 30 bits above
    // the seconds.
    const uint64_t word = nanoseconds << kTimestampSecondBits | seconds;
    AppendBigEndian(payload, word, std::in_range<uint32_t>(word) ? 4 : 8);
  } else {
    AppendBigEndian(payload, nanoseconds, 4);
    AppendBigEndian(payload, seconds, 8);
  }
  return {kTimestampType, std::move(payload)};
}

DateTime FromTimestamp(ByteView payload) {
  int64_t seconds = 0;
  uint64_t nanoseconds = 0;
  if (payload.size() == 4 || payload.size() == 8) {
    // One path serves both sizes: a 4-byte word has no bits from 34 up, so its nanoseconds come
    // out as 0.
    const uint64_t word = BigEndian(payload);
    nanoseconds = word >> kTimestampSecondBits;
    seconds = static_cast<int64_t>(word - (nanoseconds << kTimestampSecondBits));
  } else if (payload.size() == 12) {
    nanoseconds = BigEndian(payload.first(4));
    seconds = static_cast<int64_t>(BigEndian(payload.last(8)));
  } else {
    throw SerialError(fmt::format("a timestamp cannot be {} bytes long", payload.size()));
  }
  const DateTime second = DateTime::FromUnixSeconds(seconds);
  // Converting back shows whether `DateTime` could hold the seconds. The nanoseconds need their
  // own check, as even the 30-bit field can hold up to 1,073,741,823.
  if (second.UnixSeconds() != seconds || nanoseconds >= kNanosecondsPerSecond) {
    throw SerialError("a timestamp is out of range");
  }
  // The division rounds down to whole ticks, so 150 nanoseconds become one tick.
  return second + TimeSpan::FromTicks(static_cast<int64_t>(nanoseconds / kNanosecondsPerTick));
}

class Writer {
 public:
  Bytes Take() { return std::move(_bytes); }

  /// Where the packer puts its output.
  void write(const char* data, size_t size) { _bytes.insert(_bytes.end(), data, data + size); }

  void Pack(const Value& value) {
    switch (value.GetKind()) {
      using enum Value::Kind;
      case Nil:
        _packer.pack_nil();
        break;
      case Bool:
        value.AsBool() ? _packer.pack_true() : _packer.pack_false();
        break;
      case Integer:
        // The packer picks the shortest encoding, and a number from 0 up is written as a positive
        // integer. It therefore comes back through `visit_positive_integer` as a `uint64_t`,
        // whatever its kind was here.
        _packer.pack_int64(value.AsLong());
        break;
      case Unsigned:
        _packer.pack_uint64(value.AsUnsigned());
        break;
      case Float:
        PackFloatBits(kFloat32Marker, std::bit_cast<uint32_t>(value.AsFloat()));
        break;
      case Double:
        PackFloatBits(kFloat64Marker, std::bit_cast<uint64_t>(value.AsDouble()));
        break;
      case Text:
        // Only the header comes from the packer; the bytes must follow it directly, and the count
        // is in bytes, not characters.
        _packer.pack_str(CountOf(value.AsText()));
        Append(AsBytes(value.AsText()));
        break;
      case Binary:
        _packer.pack_bin(CountOf(value.AsBinary()));
        Append(value.AsBinary());
        break;
      case Time:
        PackExtension(ToTimestamp(value.AsDateTime()));
        break;
      case Extension:
        PackExtension(value.AsExtension());
        break;
      case Array:
        PackArray(value.AsArray());
        break;
      case Map:
        PackMap(value.AsMap());
        break;
    }
  }

 private:
  static uint32_t CountOf(const auto& items) { return static_cast<uint32_t>(items.size()); }

  void Append(ByteView bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }

  /// The library would write a float without a fraction as an integer.
  void PackFloatBits(uint8_t marker, auto bits) {
    // 1.0f becomes CA 3F 80 00 00: the marker, then the bits, highest byte first.
    _bytes.push_back(marker);
    AppendBigEndian(_bytes, bits, sizeof bits);
  }

  void PackExtension(const Value::Extension& extension) {
    _packer.pack_ext(extension.payload.size(), extension.type);
    Append(extension.payload);
  }

  void PackArray(const Value::Array& elements) {
    _packer.pack_array(CountOf(elements));
    for (const Value& element : elements) Pack(element);
  }

  void PackMap(const Value::Map& entries) {
    // The header counts pairs, not values: a count of 2 is followed by four packed values, each
    // key before its mapped value.
    _packer.pack_map(CountOf(entries));
    for (const auto& [key, value] : entries) {
      Pack(key);
      Pack(value);
    }
  }

  Bytes _bytes;
  // Keeps a reference to this writer and calls its `write`, so packed headers and appended bytes
  // land in `_bytes` in call order.
  msgpack::packer<Writer> _packer{*this};
};

// The parser is a template that calls these methods by name, with no virtual dispatch. A misspelt
// one would compile, and the base's version would accept the value and drop it.
class Reader : public msgpack::v2::null_visitor {
 public:
  Value Take() { return _builder.Take(); }

  bool visit_nil() { return _builder.Add({}); }
  bool visit_boolean(bool flag) { return _builder.Add(flag); }
  bool visit_positive_integer(uint64_t number) { return _builder.Add(number); }
  bool visit_negative_integer(int64_t number) { return _builder.Add(number); }
  bool visit_float32(float number) { return _builder.Add(number); }
  bool visit_float64(double number) { return _builder.Add(number); }
  bool visit_str(const char* data, uint32_t size) { return _builder.Add(std::string_view(data, size)); }
  bool visit_bin(const char* data, uint32_t size) { return _builder.Add(ToBytes({data, size})); }
  bool start_array(uint32_t) { return _builder.Open(Value::List()); }
  bool start_map(uint32_t) { return _builder.Open(Value::Object()); }
  bool end_array() { return _builder.Close(); }
  bool end_map() { return _builder.Close(); }

  /// The first byte is the extension's type.
  bool visit_ext(const char* data, uint32_t size) {
    // The size counts the type byte too, so an empty payload has size 1. Returning false makes the
    // parse fail.
    if (size == 0) return false;
    const auto type = static_cast<int8_t>(data[0]);
    const std::string_view payload(data + 1, size - 1);
    return type == kTimestampType ? _builder.Add(FromTimestamp(AsBytes(payload)))
                                  : _builder.Add(Value::Extension{type, ToBytes(payload)});
  }

 private:
  ValueBuilder _builder;
};

}  // namespace

Bytes WriteMessagePack(const Value& value) {
  Writer writer;
  writer.Pack(value);
  return writer.Take();
}

// `bytes` is a copy of the caller's view, so the advance made by `PopMessagePack` is not seen
// outside.
Value ParseMessagePack(ByteView bytes) { return PopMessagePack(bytes); }

Value PopMessagePack(ByteView& bytes) {
  Reader reader;
  size_t offset = 0;
  if (!msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset, reader)) {
    throw SerialError("the MessagePack data is malformed or cut short");
  }
  // Drops just the value that was read, so repeated calls can read values stored back to back. A
  // failed parse throws before this, leaving the view where it was.
  bytes = bytes.subspan(offset);
  return reader.Take();
}

}  // namespace zv
