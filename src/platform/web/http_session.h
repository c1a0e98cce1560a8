#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/web/transfer_library.h"
#include "platform/web/web_request.h"

namespace zv {

/// The real connections of a `WebClient`. They move only when pumped, and pumping never blocks a paced frame.
class HttpSession {
 public:
  /// Without the library every transfer fails at once, with its `error`.
  explicit HttpSession(bool unpacedFrames, const TransferLibrary& library = TransferLibrary::System());
  HttpSession(const HttpSession&) = delete;
  HttpSession& operator=(const HttpSession&) = delete;
  ~HttpSession();

 private:
  friend class HttpTransfer;

  /// Moves every transfer on, at most once a frame.
  void Pump();

  const TransferLibrary& _library;
  CURLM* _multi = nullptr;
  bool _unpacedFrames;
  int64_t _pumpedFrame = -1;
};

/// One request under way. Destroying it drops the request.
class HttpTransfer {
 public:
  enum class Goal { Exchange, ConnectOnly };

  static constexpr size_t kMaxReplySize = size_t{8} << 20;

  HttpTransfer(std::shared_ptr<HttpSession> session, const WebRequest& request, Goal goal);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  /// True once the transfer has ended, one way or the other.
  bool Poll();
  /// After the end. `error` tells only of a failed transport, not of an error status.
  WebResponse TakeResponse();
  int ConnectMilliseconds() const;

 private:
  friend class HttpSession;

  void SetTarget(const WebRequest& request);
  void SetMessage(const WebRequest& request);
  bool Accept(size_t size);
  static size_t OnHeader(char* data, size_t, size_t size, void* self);
  static size_t OnBody(char* data, size_t, size_t size, void* self);

  std::shared_ptr<HttpSession> _session;
  const TransferLibrary& _library;
  CURL* _easy = nullptr;
  curl_slist* _headers = nullptr;
  WebResponse _response;
  size_t _received = 0;
  std::optional<CURLcode> _result;
};

}  // namespace zv
