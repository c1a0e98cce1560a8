#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/values/ordered_map.h"
#include "platform/outside_world.h"

namespace zv {

enum class HttpMethod { Get, Head, Post };

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpBadRequest = 400;
inline constexpr int kHttpUnauthorized = 401;
inline constexpr int kHttpNotFound = 404;
inline constexpr int kHttpServerError = 500;

/// Names and values, in the order in which they are sent.
using WebFields = OrderedMap<std::string, std::string>;

struct WebRequest {
  OutsideService service = OutsideService::Connectivity;
  HttpMethod method = HttpMethod::Get;
  /// An http or https address, to which `path` is appended. Empty: the local back end answers.
  std::string address;
  std::string path;
  WebFields headers;
  std::string body;
  /// In real time.
  float timeoutSeconds = 20;

  /// Finds a header in any letter case.
  std::optional<std::string> Header(std::string_view name) const;
};

struct WebResponse {
  /// 0 when no answer came.
  int status = 0;
  WebFields headers;
  std::string body;
  /// Why the request did not succeed: no connection, a time-out, an error status. Empty on success.
  std::string error;

  bool Succeeded() const { return error.empty(); }
  /// Finds a header in any letter case.
  std::optional<std::string> Header(std::string_view name) const;
};

/// "scheme://host:port", without the port when it is 0. An unset host gives an unset address.
std::string WebAddress(std::string_view scheme, std::string_view host, int port = 0);

/// The body of an "application/x-www-form-urlencoded" request, and back.
std::string EncodeForm(const WebFields& fields);
WebFields DecodeForm(std::string_view body);

}  // namespace zv
