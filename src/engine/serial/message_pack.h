#pragma once

#include "engine/serial/serializer.h"

namespace zv {

/// Integers, lengths and timestamps take their shortest form; floats keep their width.
Bytes WriteMessagePack(const Value& value);
/// Reads the first value of `bytes`. Throws `SerialError` for data that is malformed, too deep or too large.
Value ParseMessagePack(ByteView bytes);
/// Reads the first value of `bytes`, and leaves `bytes` at what follows it.
Value PopMessagePack(ByteView& bytes);

template <class T>
Bytes ToMessagePack(const T& source) {
  return WriteMessagePack(ToValue(source, SerialForm::MessagePack));
}

template <class T>
T FromMessagePack(ByteView bytes) {
  return FromValue<T>(ParseMessagePack(bytes), SerialForm::MessagePack);
}

}  // namespace zv
