#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "platform/ads/ad_source.h"

namespace zv {

class Node;

enum class BannerPosition { TopCenter, BottomCenter };

/// The one banner: a strip across the screen, over everything of the game's.
class BannerAds : public AdEvents {
 public:
  explicit BannerAds(AdSource source) : _source(std::move(source)) {}

  /// Makes it, hidden, and starts its first load.
  void Create(std::string unitId, BannerPosition position);
  void Load() { Fetch().Forget(); }
  void StartAutoRefresh() { Refresh(_refresh.Restart()).Forget(); }
  void StopAutoRefresh() { _refresh.Cancel(); }
  /// What shows around the ad.
  void SetBackgroundColor(Color color) { _background = color; }
  /// Needs an ad to have loaded.
  void Show();
  void Hide();
  /// In screen pixels; empty before `Create`.
  Rect Layout() const;

  Signal<const AdInfo&> OnExpanded;

 private:
  Task<> Fetch();
  Task<> Refresh(CancelToken cancel);
  Task<> PayImpression();

  AdSource _source;
  std::string _unitId;
  BannerPosition _position = BannerPosition::BottomCenter;
  Color _background = kBlack;
  std::optional<AdInfo> _ad;
  bool _isPaid = false;
  Ref<Node> _view;
  CancelSource _refresh;
};

}  // namespace zv
