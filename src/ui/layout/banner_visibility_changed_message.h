#pragma once

namespace zv {

/// The ads' banner has shown, changed its height or gone.
struct BannerVisibilityChangedMessage {
  /// 0 when the banner has gone.
  float HeightInPixels = 0;
};

}  // namespace zv
