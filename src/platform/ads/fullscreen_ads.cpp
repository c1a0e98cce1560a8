/*
 * Stores one loaded ad per unit and takes it out again to show it. A show waits a frame, then
 * emits display, revenue, any reward and finally hiding, or just a display failure. The
 * placeholder is played in between, with game time stopped.
 */
#include "platform/ads/fullscreen_ads.h"

#include "engine/base/log.h"
#include "platform/ads/ad_placeholders.h"
#include "platform/outside_world.h"

namespace zv {

Task<> FullscreenAds::Fetch(std::string unitId) {
  const std::optional<AdInfo> ad = co_await _source.Fetch(unitId, this);
  if (!ad) co_return;
  // Stored before the signal, so a listener can show the ad right away. A second load replaces the
  // first ad and restarts its shelf life.
  _loaded[unitId] = {*ad, Time::DeviceUnixTime()};
  OnLoaded.Emit(*ad);
}

bool FullscreenAds::IsReady(const std::string& unitId) const {
  const auto ad = _loaded.find(unitId);
  if (ad == _loaded.end()) return false;
  // With a shelf life of 3600, an ad aged 3599 seconds is ready and one aged 3600 is not.
  return _kind.shelfLifeSeconds == 0 || Time::DeviceUnixTime() - ad->second.unixTime < _kind.shelfLifeSeconds;
}

void FullscreenAds::Show(const std::string& unitId, std::string placement) {
  std::optional<AdInfo> ad;
  if (IsReady(unitId)) {
    // Taken out before it is presented, so the ad is spent even if the service turns out to be
    // unavailable a frame later.
    ad = _loaded.extract(unitId).mapped().info;
    ad->placement = std::move(placement);
  }
  // Without a ready ad this still runs, so that the caller gets its display failure.
  Present(std::move(ad)).Forget();
}

Task<> FullscreenAds::Present(std::optional<AdInfo> ad) {
  co_await NextFrame();
  if (!ad || !_source.world.IsAvailable(OutsideService::Ads)) {
    OnDisplayFailed.Emit({.code = AdErrorCode::AdDisplayFailed, .message = "The ad could not be shown"});
    co_return;
  }
  OnDisplayed.Emit(*ad);
  OnRevenuePaid.Emit(*ad);
  // Nothing to play counts as watched, and game time is then left alone.
  const bool isWatched = _kind.playSeconds == 0 || co_await Play(*ad);
  // A listener that throws must not keep the game from hearing that the ad has gone.
  if (isWatched && _kind.paysReward) Guarded([&] { OnReceivedReward.Emit(*ad); });
  OnHidden.Emit(*ad);
}

Task<bool> FullscreenAds::Play(AdInfo ad) {
  const float timeScale = Time::Scale();
  Time::SetScale(0);
  const bool isWatched = co_await PlayFullscreenPlaceholder(_kind.name, _kind.paysReward, _kind.playSeconds,
                                                            [this, ad] { OnClicked.Emit(ad); });
  // Unless the game has chosen another speed meanwhile.
  if (Time::Scale() == 0) Time::SetScale(timeScale);
  co_return isWatched;
}

}  // namespace zv
