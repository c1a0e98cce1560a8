#pragma once

namespace zv {

/// The ad network's own analytics events.
// TODO(analytics): send this, and add the other events.
class ApplovinTracker {
 public:
  static void LogAppOpen() {}
};

}  // namespace zv
