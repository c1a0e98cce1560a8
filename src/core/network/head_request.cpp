/*
 * Sends one HEAD request and reduces its outcome to a response or nothing.
 */
#include "core/network/head_request.h"

#include "core/log/log_helper.h"
#include "platform/platform.h"
#include "platform/web/web_client.h"

namespace zv {

// The address is taken by value, so it does not depend on the caller's string while the coroutine
// is suspended.
Task<std::optional<WebResponse>> TryHeadRequest(OutsideService service, std::string address, float timeOut) {
  WebRequest request{.service = service, .method = HttpMethod::Head, .address = std::move(address)};
  WebResponse response;
  try {
    response = co_await Platform::Get().Web().Send(std::move(request), CancelToken::After(timeOut));
  } catch (const Cancelled&) {
    // Gives a timeout its own text for the log line below.
    response.error = fmt::format("no answer within {} s", timeOut);
  }
  if (response.Succeeded()) co_return response;
  LogHelper::LogErrorFormat("{} request failed: {}", service, response.error);
  co_return std::nullopt;
}

}  // namespace zv
