#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/task/task.h"
#include "platform/web/web_request.h"

namespace zv {

class HttpSession;
class LocalBackend;

/// Sends web requests without holding up the frame loop: to a real server when the address is set, with its
/// certificate verified, and else to the local back end. Every answer comes on a later frame.
class WebClient {
 public:
  /// See `PlatformOptions::unpacedFrames`.
  WebClient(const OutsideWorld& world, LocalBackend& backend, bool unpacedFrames);

  /// A failure is a response that has not `Succeeded`. Only `cancel` ends the task otherwise, and drops the request.
  Task<WebResponse> Send(WebRequest request, CancelToken cancel = {});

  /// The milliseconds (at least 1) that the DNS resolver at `address` takes to respond, or nothing when it does not.
  /// It times a connection to the resolver's port, which unlike an echo needs no privileges.
  Task<std::optional<int>> Ping(std::string address, CancelToken cancel = {});

 private:
  const std::shared_ptr<HttpSession>& Session();

  const OutsideWorld& _world;
  LocalBackend& _backend;
  bool _unpacedFrames;
  /// Made for the first real request.
  std::shared_ptr<HttpSession> _session;
};

}  // namespace zv
