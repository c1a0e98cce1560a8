/*
 * Answers web requests and pings as coroutines. Send and Ping each wait a frame, ask the outside
 * world whether the service is available, and then either answer an empty address locally or poll
 * an HttpTransfer on the shared session until it ends.
 */
#include "platform/web/web_client.h"

#include <algorithm>

#include "platform/local/local_backend.h"
#include "platform/web/http_session.h"

namespace zv {
namespace {

constexpr int kDnsPort = 53;
constexpr int kFastestPingMs = 1;
constexpr float kPingTimeoutSeconds = 5;

// A 404 gets the error "HTTP status 404", while a failed transport has status 0 and keeps its own
// error.
WebResponse WithStatusJudged(WebResponse response) {
  if (response.status >= kHttpBadRequest) response.error = fmt::format("HTTP status {}", response.status);
  return response;
}

}  // namespace

WebClient::WebClient(const OutsideWorld& world, LocalBackend& backend, bool unpacedFrames)
    : _world(world), _backend(backend), _unpacedFrames(unpacedFrames) {}

Task<WebResponse> WebClient::Send(WebRequest request, CancelToken cancel) {
  co_await NextFrame(cancel);
  try {
    _world.Require(request.service);
  } catch (const ServiceError& error) {
    co_return WebResponse{.error = error.what()};
  }
  if (request.address.empty()) co_return WithStatusJudged(_backend.Answer(request));

  // The transfer lives in the coroutine's frame, so the reference in the lambda holds during the
  // wait, and leaving the coroutine drops the request.
  HttpTransfer transfer(Session(), request, HttpTransfer::Goal::Exchange);
  co_await WaitUntil([&transfer] { return transfer.Poll(); }, cancel);
  co_return WithStatusJudged(transfer.TakeResponse());
}

Task<std::optional<int>> WebClient::Ping(std::string address, CancelToken cancel) {
  co_await NextFrame(cancel);
  if (!_world.IsAvailable(OutsideService::Connectivity)) co_return std::nullopt;
  if (address.empty()) co_return kFastestPingMs;

  // A colon means that the address brings its own port; the 0 then keeps WebAddress from adding
  // 53.
  const WebRequest request{.address = WebAddress("http", address, address.contains(':') ? 0 : kDnsPort),
                           .timeoutSeconds = kPingTimeoutSeconds};
  HttpTransfer transfer(Session(), request, HttpTransfer::Goal::ConnectOnly);
  co_await WaitUntil([&transfer] { return transfer.Poll(); }, cancel);
  if (!transfer.TakeResponse().Succeeded()) co_return std::nullopt;
  co_return std::max(kFastestPingMs, transfer.ConnectMilliseconds());
}

const std::shared_ptr<HttpSession>& WebClient::Session() {
  if (!_session) _session = std::make_shared<HttpSession>(_unpacedFrames);
  return _session;
}

}  // namespace zv
