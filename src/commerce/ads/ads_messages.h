#pragma once

namespace zv {

/// Remove-ads time was added, whether or not a period is running now.
struct ActiveRemoveAdMessage {};

struct BannerVisibilityChangedMessage {
  /// 0 when the banner has gone.
  float HeightInPixels = 0;
};

}  // namespace zv
