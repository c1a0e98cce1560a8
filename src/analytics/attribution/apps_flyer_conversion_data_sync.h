#pragma once

namespace zv {

/// Stores where an install came from.
// TODO(analytics): handle the conversion data, and be done only then.
class AppsFlyerConversionDataSync {
 public:
  static AppsFlyerConversionDataSync& Instance() {
    static AppsFlyerConversionDataSync instance;
    return instance;
  }

  bool IsDone() const { return true; }
};

}  // namespace zv
