/*
 * Runs HTTP transfers on one curl multi handle, with progress made only inside Pump. A transfer's
 * constructor configures an easy handle and adds it to the session; Poll then pumps the session,
 * which moves all its transfers on and stores the result in those that have ended. The header and
 * body callbacks run during that pump and fill the response, which TakeResponse hands over after
 * Poll has returned true. Each transfer shares ownership of the session, so the multi handle
 * outlives the easy handles added to it.
 */
#include "platform/web/http_session.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/values/text.h"

namespace zv {
namespace {

constexpr int kUnpacedFrameMs = 16;
constexpr long kMaxRedirects = 5;

}  // namespace

HttpSession::HttpSession(bool unpacedFrames, const TransferLibrary& library)
    : _library(library), _unpacedFrames(unpacedFrames) {
  if (!_library.Loaded()) return;
  _library.globalInit(CURL_GLOBAL_DEFAULT);
  _multi = _library.multiInit();
}

HttpSession::~HttpSession() {
  // Nothing was initialized in this case, and the function pointers may be null.
  if (!_library.Loaded()) return;
  _library.multiCleanup(_multi);
  _library.globalCleanup();
}

void HttpSession::Pump() {
  // The exchange stores this frame's number and yields the last one pumped. With two transfers
  // polled in frame 7, the first finds an older number and pumps for both, and the second finds 7
  // and returns.
  if (std::exchange(_pumpedFrame, Time::Frame()) == Time::Frame()) return;
  if (!_multi) return;
  // Without frame pacing the caller would spin while it waits, so this sleeps up to 16 ms, or less
  // when a connection has something to do.
  if (_unpacedFrames) _library.multiPoll(_multi, nullptr, 0, kUnpacedFrameMs, nullptr);
  int count = 0;
  _library.multiPerform(_multi, &count);
  while (const CURLMsg* message = _library.multiInfoRead(_multi, &count)) {
    HttpTransfer* transfer = nullptr;
    // CURLINFO_PRIVATE gives back the `this` that the constructor stored. It still points to a
    // live transfer, because the destructor removes the handle from the session first.
    _library.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->_result = message->data.result;
  }
}

HttpTransfer::HttpTransfer(std::shared_ptr<HttpSession> session, const WebRequest& request, Goal goal)
    : _session(std::move(session)), _library(_session->_library) {
  // Without the library the transfer has failed already; TakeResponse tells why.
  if (!_library.Loaded()) {
    _result = CURLE_FAILED_INIT;
    return;
  }
  _easy = _library.easyInit();
  SetTarget(request);
  SetMessage(request);
  // curl reads its numeric options as variadic longs, so the bool must be widened explicitly here.
  _library.easySetopt(_easy, CURLOPT_CONNECT_ONLY, long{goal == Goal::ConnectOnly});
  // curl takes 0 as no time limit at all, so anything under a millisecond becomes 1: 0.0004 s
  // gives 0.4, cut to 0, raised to 1.
  _library.easySetopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
  // Keeps curl from using signals for its time-outs, which would affect the whole process.
  _library.easySetopt(_easy, CURLOPT_NOSIGNAL, 1L);
  // Dropping a request must not wait for a name look-up that hangs.
  _library.easySetopt(_easy, CURLOPT_QUICK_EXIT, 1L);
  _library.easySetopt(_easy, CURLOPT_PRIVATE, this);
  _library.easySetopt(_easy, CURLOPT_HEADERFUNCTION, OnHeader);
  _library.easySetopt(_easy, CURLOPT_HEADERDATA, this);
  _library.easySetopt(_easy, CURLOPT_WRITEFUNCTION, OnBody);
  _library.easySetopt(_easy, CURLOPT_WRITEDATA, this);
  // A header refused by SetMessage has already set the result. Such a transfer never joins the
  // session, and the first Poll reports its end.
  if (!_result && _library.multiAddHandle(_session->_multi, _easy) != CURLM_OK) _result = CURLE_FAILED_INIT;
}

HttpTransfer::~HttpTransfer() {
  if (!_library.Loaded()) return;
  // The handle must leave the session before it is freed, and the header list goes last because
  // the handle refers to it.
  _library.multiRemoveHandle(_session->_multi, _easy);
  _library.easyCleanup(_easy);
  _library.slistFreeAll(_headers);
}

void HttpTransfer::SetTarget(const WebRequest& request) {
  // An address ending in a slash and a path starting with one would give two, so the path's own is
  // dropped.
  const bool doubledSlash = request.address.ends_with('/') && request.path.starts_with('/');
  const std::string url = request.address + request.path.substr(doubledSlash ? 1 : 0);
  _library.easySetopt(_easy, CURLOPT_URL, url.c_str());
  _library.easySetopt(_easy, CURLOPT_DEFAULT_PROTOCOL, "https");
  _library.easySetopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
  _library.easySetopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
  // By default a redirected POST would lose its body and still be reported as a success.
  _library.easySetopt(_easy, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
  _library.easySetopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // A request that began on https may not be redirected down to plain http; one that began on http
  // may go to either.
  _library.easySetopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http://") ? "http,https" : "https");
  // A proxy cannot reach this machine's own ports.
  if (url.contains("://127.0.0.1") || url.contains("://localhost")) _library.easySetopt(_easy, CURLOPT_PROXY, "");
}

void HttpTransfer::SetMessage(const WebRequest& request) {
  for (const auto& [name, value] : request.headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    // A line break would let a value add headers of its own.
    if (line.find_first_of("\r\n") != line.npos) _result = CURLE_BAD_FUNCTION_ARGUMENT;
    _headers = _library.slistAppend(_headers, line.c_str());
  }
  // curl keeps this pointer without copying the list, so the list has to live as long as the
  // handle.
  _library.easySetopt(_easy, CURLOPT_HTTPHEADER, _headers);
  if (request.method == HttpMethod::Head) _library.easySetopt(_easy, CURLOPT_NOBODY, 1L);
  if (request.method == HttpMethod::Post) {
    // The size must be set before the body: COPYPOSTFIELDS copies that many bytes at once, and
    // without a size it would stop at the first zero byte.
    _library.easySetopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    _library.easySetopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
  }
}

bool HttpTransfer::Poll() {
  if (!_result) _session->Pump();
  return _result.has_value();
}

WebResponse HttpTransfer::TakeResponse() {
  // Tested first, because a callback that refuses data leaves only curl's general write error in
  // the result.
  if (_received > kMaxReplySize) return {.error = "The reply is too large"};
  if (!_library.Loaded()) return {.error = _library.error};
  if (_result != CURLE_OK) return {.error = _library.easyStrerror(_result.value())};
  long status = 0;
  _library.easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
  _response.status = static_cast<int>(status);
  // The response is moved out, so a successful one can be taken only once.
  return std::move(_response);
}

int HttpTransfer::ConnectMilliseconds() const {
  if (!_library.Loaded()) return 0;
  curl_off_t microseconds = 0;
  // Counted from the start of the transfer until the connection is made; 12,700 microseconds give
  // 12.
  _library.easyGetinfo(_easy, CURLINFO_CONNECT_TIME_T, &microseconds);
  return static_cast<int>(microseconds / 1000);
}

// Counts headers and body together, over all redirects. Exactly 8 MiB passes and one byte more
// fails; the total then stays above the limit, which TakeResponse relies on.
bool HttpTransfer::Accept(size_t size) { return (_received += size) <= kMaxReplySize; }

size_t HttpTransfer::OnHeader(char* data, size_t, size_t size, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  if (!transfer.Accept(size)) return CURL_WRITEFUNC_ERROR;
  const std::string_view line(data, size);
  if (line.starts_with("HTTP/")) {
    // After a redirect, only the last answer's headers count.
    transfer._response.headers.clear();
  } else if (const size_t colon = line.find(':'); colon != line.npos) {
    // A name repeated in the same spelling keeps its later value.
    transfer._response.headers[line.substr(0, colon)] = Trim(line.substr(colon + 1));
  }
  return size;
}

size_t HttpTransfer::OnBody(char* data, size_t, size_t size, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  if (!transfer.Accept(size)) return CURL_WRITEFUNC_ERROR;
  transfer._response.body.append(data, size);
  return size;
}

}  // namespace zv
