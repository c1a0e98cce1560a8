/*
 * Looks up headers, builds addresses, and converts fields to and from form bodies. EncodeForm
 * escapes names and values before it joins them, and DecodeForm splits before it unescapes, so a
 * `&` or `=` inside a value is not taken for a separator.
 */
#include "platform/web/web_request.h"

#include "engine/values/text.h"

namespace zv {
namespace {

std::optional<std::string> FindHeader(const WebFields& headers, std::string_view wanted) {
  for (const auto& [name, value] : headers) {
    // The first match wins when two names differ only in case.
    if (EqualsIgnoreCase(name, wanted)) return value;
  }
  return std::nullopt;
}

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

/// Every byte but the letters, the digits and `-._~` as %XX.
std::string Escape(const std::string& text) {
  std::string escaped;
  for (const char byte : text) {
    // char may be signed, and a byte from 0x80 up would then give a negative index into the
    // digits.
    const auto code = static_cast<unsigned char>(byte);
    const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (unreserved) {
      escaped += byte;
    } else {
      // The high half comes first: a space, 0x20, becomes %20, and 0xE9 becomes %E9.
      escaped += {'%', kHexDigits[code >> 4], kHexDigits[code & 0xF]};
    }
  }
  return escaped;
}

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

/// A form's field: `+` for a space and %XX for a byte; a `%` without two hex digits after it stands for itself.
std::string Unescape(std::string_view escaped) {
  std::string text;
  for (std::size_t at = 0; at < escaped.size(); ++at) {
    const char byte = escaped[at];
    if (byte == '+') {
      // Both digits must lie inside the text. "%41" gives 4 << 4 | 1 = 65, an "A", while "%4" at
      // the end stays as written.
      text += ' ';
    } else if (byte == '%' && at + 2 < escaped.size() && HexValue(escaped[at + 1]) >= 0 &&
               HexValue(escaped[at + 2]) >= 0) {
      text += static_cast<char>(HexValue(escaped[at + 1]) << 4 | HexValue(escaped[at + 2]));
      // Skips the two digits; the loop itself steps past the `%`.
      at += 2;
    } else {
      text += byte;
    }
  }
  return text;
}

}  // namespace

std::optional<std::string> WebRequest::Header(std::string_view name) const { return FindHeader(headers, name); }

std::optional<std::string> WebResponse::Header(std::string_view name) const { return FindHeader(headers, name); }

std::string WebAddress(std::string_view scheme, std::string_view host, int port) {
  // WebClient::Send takes an empty address as a request for the local back end.
  if (host.empty()) return {};
  return port == 0 ? fmt::format("{}://{}", scheme, host) : fmt::format("{}://{}:{}", scheme, host, port);
}

std::string EncodeForm(const WebFields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(Escape(name) + '=' + Escape(value));
  return Join(pairs, "&");
}

WebFields DecodeForm(std::string_view body) {
  WebFields fields;
  for (const std::string& pair : Split(body, '&', EmptyParts::Drop)) {
    const size_t equals = pair.find('=');
    // Only the first `=` separates, so "a=b=c" gives "a" the value "b=c". A pair without one is a
    // name with an empty value, and a repeated name keeps the last value.
    fields[Unescape(pair.substr(0, equals))] = equals == pair.npos ? "" : Unescape(pair.substr(equals + 1));
  }
  return fields;
}

}  // namespace zv
