#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "events/balloon_rise/balloon_rise_track_info.h"
#include "ui/audio/sound_effect_name.h"

namespace zv {

class BalloonAnimController;
class BalloonRiseMilestoneItem;
class Image;
class PreviewItemRewardUI;
class ScrollView;

/// The season's milestones from the ground up into the sky, filling its node, with the balloon riding beside them.
/// A "value" is a height in steps from the season's start.
class BalloonRiseTrackController final : public Component {
 public:
  using Milestones = std::vector<BalloonRiseMilestoneInfo>;

  /// Makes the cells, once. The player cannot scroll until `EnableScroll`.
  void Build(Milestones milestones, const std::function<void(BalloonRiseMilestoneItem&)>& onClickChest);
  void RefreshItems(Milestones milestones);
  void EnableScroll();
  int Count() const { return static_cast<int>(_data.size()); }
  /// Null outside 1 to `Count`.
  BalloonRiseMilestoneItem* GetCell(int milestone) const;
  int ToCumulative(int milestone, int winStreak) const;

  void ApplyProgress(float fillValue, float balloonValue);
  void FollowScroll(float value);
  /// Puts the bars, the balloon and the view there at once.
  void ScrollToProgress(float value);
  /// Rises or falls, and celebrates each milestone on the way up.
  void PlayProgressAnim(int from, int to, Action onComplete);

  void TogglePreview(const BalloonRiseMilestoneItem& cell, const std::vector<ResourceItem>& rewards);
  void HidePreview();
  /// The bubble lives with the screen, above its header, so that the top chest's rewards are not covered.
  void SetPreview(PreviewItemRewardUI& preview);

  float sky1ParallaxSpeed = 0.15f;
  float sky2ParallaxSpeed = 0.3f;
  /// The share of the view that lies below the balloon while it is followed.
  float followRatio = 0.55f;
  float secondsPerMilestone = 1.5f;
  float minRiseDuration = 0.25f;
  float maxRiseDuration = 6;
  float overshootStrength = 1;
  SoundEffectName riseSfx = SoundEffectName::battle_pass_3;
  SoundEffectName reachSfx = SoundEffectName::battle_pass_4;
  /// Relative to the burst's own size.
  float reachVfxScale = 2;

 private:
  static constexpr int kNoPreview = -1;

  struct Flight {
    float from = 0;
    float to = 0;
    float lastValue = 0;
    /// The first cell that the balloon has yet to pass.
    int nextIndex = 0;
    bool recovered = false;
  };

  void Build() override;
  void OnLayout() override;
  /// Islands that go up under the cloud ceiling fade there, so that no foot of a hidden one hangs out below it.
  void FadeIntoCeiling();
  void OnScrolled();
  float SegmentFill(int index, float value) const;
  /// The value in milestones, with the fraction of the one under way.
  float ToMilestoneSpace(float value) const;
  /// Below the top of the content, so never positive.
  float TrackY(float value) const;
  float YOfMilestone(float milestone) const;
  void FlyTo(float value);
  void Recover();
  void PassMilestone(BalloonRiseMilestoneItem& cell);

  Ref<Image> _sky1Image;
  Ref<Image> _sky2Image;
  Ref<ScrollView> _scrollRect;
  Ref<BalloonAnimController> _balloonAnim;
  Ref<PreviewItemRewardUI> _previewItemRewardUI;

  Milestones _data;
  std::vector<Ref<BalloonRiseMilestoneItem>> _cells;
  /// The value of each cell's node.
  std::vector<int> _cumulative;
  float _progress = 0;
  int _previewMilestone = kNoPreview;
  Flight _flight;
  Tween _riseTween;
};

}  // namespace zv
