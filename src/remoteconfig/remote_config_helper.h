#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/serial/json.h"
#include "engine/serial/serializer.h"
#include "engine/values/text.h"

namespace zv {

/// The codec of remote values and level files: MessagePack, compressed with LZ4 from 64 bytes on, with bridges to
/// Base64 and JSON. The JSON mirrors the MessagePack, so enumerations are numbers there too. To tell a nil from a
/// record, read a `std::optional` or a `std::shared_ptr`.
class RemoteConfigHelper {
 public:
  /// These three log a failure and give an empty result.
  template <class T>
  static Bytes SerializeToBytes(const T& source) {
    Bytes bytes;
    Attempt("SerializeToBytes", [&] { bytes = Pack(ToValue(source)); });
    return bytes;
  }

  template <class T>
  static std::string SerializeToBase64(const T& source) {
    std::string text;
    Attempt("SerializeToBase64", [&] { text = ToBase64(Pack(ToValue(source))); });
    return text;
  }

  template <class T>
  static std::string SerializeToJson(const T& source) {
    std::string text;
    Attempt("SerializeToJson", [&] { text = WriteJson(ToValue(source)); });
    return text;
  }

  /// Throws for bad Base64 or bad data.
  template <class T>
  static T DeserializeFromBase64(std::string_view text) {
    return FromValue<T>(Unpack(FromBase64(text)));
  }

  /// Logs a failure and gives a default `T`.
  template <class T>
  static T DeserializeFromJson(std::string_view json) {
    T result{};
    Attempt("DeserializeFromJson", [&] { result = FromValue<T>(ParseJson(json)); });
    return result;
  }

  /// These three return false, with a default `result`, for empty input (silently) and for bad input (logged).
  template <class T>
  static bool TryDeserializeFromBytes(ByteView bytes, T& result) {
    result = T{};
    return !bytes.empty() && Attempt("TryDeserializeFromBytes", [&] { result = FromValue<T>(Unpack(bytes)); });
  }

  template <class T>
  static bool TryDeserializeFromBase64(std::string_view text, T& result) {
    result = T{};
    return !IsBlank(text) && Attempt("TryDeserializeFromBase64", [&] { result = DeserializeFromBase64<T>(text); });
  }

  template <class T>
  static bool TryDeserializeFromJson(std::string_view json, T& result) {
    result = T{};
    return !IsBlank(json) && Attempt("TryDeserializeFromJson", [&] { result = FromValue<T>(ParseJson(json)); });
  }

 private:
  static Bytes Pack(const Value& value);
  static Value Unpack(ByteView bytes);
  /// Logs what `work` throws under the name of the operation; returns whether it went through.
  static bool Attempt(std::string_view operation, const std::function<void()>& work);
};

}  // namespace zv
