#pragma once

#include <string>
#include <string_view>

#include "engine/serial/serializer.h"

namespace zv {

enum class JsonLayout { Compact, Pretty };

/// Keeps the order of entries. Date-times become ISO text, binary data Base64, and keys of other kinds text.
std::string WriteJson(const Value& value, JsonLayout layout = JsonLayout::Compact);
/// Throws `SerialError` for text that is malformed, too deep or too large.
Value ParseJson(std::string_view text);

template <class T>
std::string ToJson(const T& source, JsonLayout layout = JsonLayout::Compact) {
  return WriteJson(ToValue(source, SerialForm::Json), layout);
}

template <class T>
T FromJson(std::string_view text) {
  return FromValue<T>(ParseJson(text), SerialForm::Json);
}

}  // namespace zv
