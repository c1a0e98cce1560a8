#include "platform/web/web_request.h"

#include <memory>

#include <curl/curl.h>

#include "engine/values/text.h"

namespace zv {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::optional<std::string> FindHeader(const WebFields& headers, std::string_view wanted) {
  for (const auto& [name, value] : headers) {
    if (EqualsIgnoreCase(name, wanted)) return value;
  }
  return std::nullopt;
}

std::string Escape(const std::string& text) {
  return CurlText(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free).get();
}

std::string Unescape(std::string_view escaped) {
  const std::string text = ReplaceAll(escaped, "+", " ");
  int size = 0;
  const CurlText plain(curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &size), curl_free);
  return {plain.get(), static_cast<size_t>(size)};
}

}  // namespace

std::optional<std::string> WebRequest::Header(std::string_view name) const { return FindHeader(headers, name); }

std::optional<std::string> WebResponse::Header(std::string_view name) const { return FindHeader(headers, name); }

std::string WebAddress(std::string_view scheme, std::string_view host, int port) {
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
    fields[Unescape(pair.substr(0, equals))] = equals == pair.npos ? "" : Unescape(pair.substr(equals + 1));
  }
  return fields;
}

}  // namespace zv
