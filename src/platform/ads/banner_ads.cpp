/*
 * Keeps the banner's ad apart from the strip that shows it. Loading replaces the ad, showing
 * builds the strip, and each loaded ad pays once, when it has a strip to be seen in. Creation has
 * to come first, as it sets the unit that every load asks for.
 */
#include "platform/ads/banner_ads.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "platform/ads/ad_placeholders.h"

namespace zv {
namespace {

constexpr float kRefreshSeconds = 30;

}  // namespace

void BannerAds::Create(std::string unitId, BannerPosition position) {
  _unitId = std::move(unitId);
  _position = position;
  Load();
}

Task<> BannerAds::Fetch() {
  const std::optional<AdInfo> ad = co_await _source.Fetch(_unitId, this);
  // A failed load keeps the previous ad, which can still be shown.
  if (!ad) co_return;
  _ad = ad;
  _isPaid = false;
  OnLoaded.Emit(*ad);
  co_await PayImpression();
}

Task<> BannerAds::Refresh(CancelToken cancel) {
  while (true) {
    // The wait comes first, so starting the refresh does not load at once.
    co_await DelayReal(kRefreshSeconds, cancel);
    Load();
  }
}

Task<> BannerAds::PayImpression() {
  co_await NextFrame();
  // Loading and showing both lead here, and the exchange lets just the first of them pay. While no
  // strip is up the flag stays untouched, so an ad loaded in hiding pays once it is shown.
  if (_view && !std::exchange(_isPaid, true)) OnRevenuePaid.Emit(*_ad);
}

void BannerAds::Show() {
  if (_view || !_ad) return;
  const Vec2 edge = _position == BannerPosition::TopCenter ? anchor::kTop : anchor::kBottom;
  // The ad is read at the time of the tap, so after a refresh the newer one is reported.
  _view = BuildBannerPlaceholder(edge, _background, [this] {
    OnClicked.Emit(*_ad);
    OnExpanded.Emit(*_ad);
  });
  PayImpression().Forget();
}

void BannerAds::Hide() {
  if (_view) _view->Destroy();
}

Rect BannerAds::Layout() const {
  if (_unitId.empty()) return {};
  const Vec2 screen = Camera::Main().ScreenSize();
  const float height = kBannerHeight * Canvas::PixelsPerUnit();
  // Heights count up from the bottom: on a screen 1920 high, a banner of 150 pixels at the top
  // starts at 1770.
  const float bottom = _position == BannerPosition::TopCenter ? screen.y - height : 0;
  return {{0, bottom}, {screen.x, bottom + height}};
}

}  // namespace zv
