#include "core/network/internet_checker.h"

#include "core/log/log_helper.h"
#include "core/network/head_request.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/web/web_client.h"

namespace zv {
namespace {

constexpr float kQuickTimeOut = 1;

/// The resolver that is pinged and the page that decides. Both are settings; empty, the local back end answers them.
std::string TEST_IP() { return Platform::Get().GetSettings().PingAddress; }
std::string TEST_URL() { return Platform::Get().GetSettings().ConnectivityUrl; }

/// What a finished ping that got no reply reports as its time.
constexpr int kNoReplyMs = -1;

Task<bool> PingResolver(float timeOut) {
  const std::string address = TEST_IP();
  std::optional<int> milliseconds;
  bool isDone = true;
  try {
    milliseconds = co_await Platform::Get().Web().Ping(address, CancelToken::After(timeOut));
  } catch (const Cancelled&) {
    isDone = false;
    Log::Warning("Ping timeout");
  }
  if (!isDone) {
    LogHelper::LogWarning("[Ping] Không nhận được phản hồi từ IP.");
    co_return false;
  }
  const int time = milliseconds.value_or(kNoReplyMs);
  LogHelper::LogFormat("[Ping] Thời gian đến {0}: {1} ms", address, time);
  co_return time > 0;
}

}  // namespace

Task<> InternetChecker::CheckInternet(float timeOut) {
  HaveInternet = co_await PingResolver(timeOut / 2);
  HaveInternet = (co_await TryHeadRequest(OutsideService::Connectivity, TEST_URL(), timeOut)).has_value();
}

Task<bool> InternetChecker::QuickCheckInternet() {
  co_await CheckInternet(kQuickTimeOut);
  co_return HaveInternet;
}

}  // namespace zv
