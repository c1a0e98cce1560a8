/*
 * Posts JSON reports through the platform's web client, and turns elapsed real time into a
 * millisecond count that fits an `int`.
 */
#include "analytics/attribution/reporting.h"

#include <algorithm>
#include <limits>

#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/web/web_client.h"

namespace zv {

// The token is read from the settings at each call, so a changed one reaches the next report.
Task<WebResponse> PostReport(OutsideService service, std::string baseAddress, std::string path, std::string json) {
  constexpr float kTimeoutSeconds = 20;
  Platform& platform = Platform::Get();
  return platform.Web().Send({
      .service = service,
      .method = HttpMethod::Post,
      .address = std::move(baseAddress),
      .path = std::move(path),
      .headers = {{"Content-Type", "application/json"},
                  {"Authorization", "Bearer " + platform.GetSettings().ClientToken}},
      .body = std::move(json),
      .timeoutSeconds = kTimeoutSeconds,
  });
}

int MillisecondsSince(double startTime) {
  constexpr double kMillisPerSecond = 1000;
  // Weeks in the background overflow the count, which then stays at its largest.
  const double milliseconds = (Time::Now(TimeMode::Real) - startTime) * kMillisPerSecond;
  // The clamp comes before the cast, since casting a `double` outside the range of `int` is
  // undefined. 1.2345 s gives 1234.
  return static_cast<int>(
      std::clamp<double>(milliseconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace zv
