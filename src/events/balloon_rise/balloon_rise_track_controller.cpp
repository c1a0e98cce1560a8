/*
 * Lays the milestones out in a scroll view and moves the bars, the balloon and the view along
 * them. Heights come in as steps, are turned into milestones with a fraction by way of
 * `_cumulative`, and then into a y below the content's top. The `Build` without arguments makes
 * the scenery, and the one with milestones must follow before any progress is shown. A flight runs
 * as one tween that calls `FlyTo` with each new height, and `_flight` remembers what has been
 * passed.
 */
#include "events/balloon_rise/balloon_rise_track_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/scroll_view.h"
#include "events/balloon_rise/balloon_anim_controller.h"
#include "events/balloon_rise/balloon_rise_milestone_item.h"
#include "ui/animation/vfx_utils.h"
#include "ui/audio/audio_utils.h"
#include "ui/rewards/preview_item_reward_ui.h"

namespace zv {
namespace {

/// The room above the last node and below the first bar.
constexpr float kHeadroom = 1000;
constexpr float kGroundHeight = 420;
constexpr float kBarX = -50;
constexpr float kBalloonX = -310;

/// On a screen shorter than this, the track starts lower, by as much as `kMaxDrop`, so that the top island of those in
/// sight at the start stays clear of the header: the foot of the meadow goes out of sight instead.
constexpr float kFullHeight = 2520;
constexpr float kMaxDrop = 180;
/// From the screen's top down to the foot of the cloud ceiling that hangs under the header.
constexpr float kCeilingDepth = 250;
/// An island has faded out once its rock's top is this far up into the ceiling, before its foot shows under it alone.
constexpr float kIntoCloudFade = 140;

/// From 0 to 1, by way of a little more than 1.
float Overshoot(float t, float strength) {
  // Gives 0 at t = 0 and 1 at t = 1. With strength 1 it crosses 1 at t = 0.5, peaks near 1.037 at
  // t = 2/3 and then sinks back; with strength 0 it never passes 1.
  const float rest = t - 1;
  return 1 + rest * rest * ((strength + 1) * rest + strength);
}

Image& AddSkyLayer(Node& parent, std::string name, std::string_view art, ImageMode mode) {
  return parent.AddChild(std::move(name)).Stretch().Add<Image>(Art(art), mode);
}

/// By the sky's own height, so that a distance moves the picture that far whatever height it is drawn at.
void Drift(Image& sky, float distance) {
  if (const Sprite* sprite = sky.GetSprite(); sprite && sprite->size.y > 0) {
    sky.SetTileOffset({0, distance / sprite->size.y});
  }
}

}  // namespace

void BalloonRiseTrackController::Build() {
  Node& node = GetNode();
  node.Add<PointerListener>().OnClick.Connect(this, &BalloonRiseTrackController::HidePreview);
  AddSkyLayer(node, "sky", "Race/sky", ImageMode::Simple).SetRaycastTarget(true);
  _sky1Image = AddSkyLayer(node, "far_clouds", "BalloonRiseSky/far_clouds", ImageMode::Tiled);
  _sky2Image = AddSkyLayer(node, "near_clouds", "BalloonRiseSky/near_clouds", ImageMode::Tiled);

  _scrollRect = node.AddChild("scroll").Stretch().Add<ScrollView>();
  _scrollRect->SetEnabled(false);
  _scrollRect->OnValueChanged.Connect(this, [this](float) { OnScrolled(); });
  Node& content = _scrollRect->Content();
  kit::Picture(content, "ground", "BalloonRise/ground").Anchor(anchor::kBottom).At(0, 380);
  // More meadow, for when the end of the track is pulled into view.
  content.AddChild("meadow")
      .Anchor(anchor::kBottom)
      .SetPivot(anchor::kTop)
      .At(0, 4)
      .Sized(1760, 2000)
      .Add<Image>(kit::kGrassDark);
  _balloonAnim = content.AddChild("balloon").Anchor(anchor::kTop).Add<BalloonAnimController>();
}

void BalloonRiseTrackController::OnLayout() {
  // A view 2400 high drops by 120, one of 2520 or more by 0, and one below 2340 by no more than
  // 180.
  const float drop = Clamp(kFullHeight - GetNode().Size().y, 0.0f, kMaxDrop);
  _scrollRect->GetNode().Stretch(0, 0, 0, -drop);
  FadeIntoCeiling();
}

void BalloonRiseTrackController::FadeIntoCeiling() {
  // The rocks move with the content while the ceiling stays with this node, so both are compared
  // in world space. A rock whose top is 70 units above the line gets alpha 0.5.
  const float unit = Canvas::WorldPerUnit();
  const float ceiling = GetNode().WorldRect().max.y - kCeilingDepth * unit;
  for (const Ref<BalloonRiseMilestoneItem>& cell : _cells) {
    const float intoCloud = cell->Rock().WorldRect().max.y - ceiling;
    cell->SetIslandAlpha(1 - Clamp01(intoCloud / (kIntoCloudFade * unit)));
  }
}

void BalloonRiseTrackController::Build(Milestones milestones,
                                       const std::function<void(BalloonRiseMilestoneItem&)>& onClickChest) {
  // Stored first, because `Count` and `YOfMilestone` read it: ten milestones make the content 420
  // + 1000 + 10 * 500 = 6420 long.
  _data = std::move(milestones);
  _scrollRect->SetContentLength(kGroundHeight - YOfMilestone(0));
  Node& content = _scrollRect->Content();
  _cells.resize(Count());
  // From the top down, so that each node covers the foot of the bar above it.
  for (int index = Count() - 1; index >= 0; --index) {
    Node& node = content.AddChild(fmt::format("milestone_{}", index + 1)).Anchor(anchor::kTop);
    auto& cell = node.Add<BalloonRiseMilestoneItem>(index > 0 && index == Count() - 1);
    node.At(kBarX, YOfMilestone(static_cast<float>(index)));
    // The callback is copied, since the parameter may be gone by the time of a click; `cell`
    // refers to the component itself, not to a local of the loop.
    cell.OnChestClick.Connect([&cell, onClickChest] { onClickChest(cell); });
    _cells[index] = cell;
  }
  kit::Picture(content, "foot", "BalloonRise/bar_foot").Anchor(anchor::kTop).At(kBarX, YOfMilestone(0) - 20);
  // The balloon was made before the cells, so it has to be moved to the end to be drawn over them.
  _balloonAnim->GetNode().SetAsLastSibling();
  RefreshItems(_data);
}

// Expects as many milestones as there are cells, since the cells are indexed up to the new count.
// The running totals, 3, 8 and 15 for segments of 3, 5 and 7, must be ready before `SegmentFill`
// reads them.
void BalloonRiseTrackController::RefreshItems(Milestones milestones) {
  _data = std::move(milestones);
  _cumulative.clear();
  for (int total = 0; const BalloonRiseMilestoneInfo& info : _data) _cumulative.push_back(total += info.winRequire);
  for (int index = 0; index < Count(); ++index)
    _cells[index]->SetData(_data[index], _cumulative[index], SegmentFill(index, _progress));
  ApplyProgress(_progress, _progress);
}

void BalloonRiseTrackController::EnableScroll() { _scrollRect->SetEnabled(true); }

BalloonRiseMilestoneItem* BalloonRiseTrackController::GetCell(int milestone) const {
  return milestone >= 1 && milestone <= std::ssize(_cells) ? &*_cells[milestone - 1] : nullptr;
}

int BalloonRiseTrackController::ToCumulative(int milestone, int winStreak) const {
  const int reached = std::min(milestone, Count());
  return winStreak + (reached > 0 ? _cumulative[reached - 1] : 0);
}

// With totals 3, 8 and 15, value 5 fills segment 1 to (5 - 3) / 5 = 0.4. A segment without steps
// counts as full, which also avoids dividing by zero.
float BalloonRiseTrackController::SegmentFill(int index, float value) const {
  const int span = _data[index].winRequire;
  if (span < 1) return 1;
  return Clamp01((value - static_cast<float>(ToCumulative(index, 0))) / static_cast<float>(span));
}

// Value 5 in that example becomes 1.4, and a value right on a node, such as 8, gives the whole
// number 2. Above the last node the result stays at `Count`, so the balloon does not rise past it.
float BalloonRiseTrackController::ToMilestoneSpace(float value) const {
  for (int index = 0; index < Count(); ++index) {
    if (value <= static_cast<float>(_cumulative[index])) return static_cast<float>(index) + SegmentFill(index, value);
  }
  return static_cast<float>(Count());
}

float BalloonRiseTrackController::YOfMilestone(float milestone) const {
  return -kHeadroom - (static_cast<float>(Count()) - milestone) * BalloonRiseMilestoneItem::kHeight;
}

float BalloonRiseTrackController::TrackY(float value) const { return YOfMilestone(ToMilestoneSpace(value)); }

void BalloonRiseTrackController::ApplyProgress(float fillValue, float balloonValue) {
  _progress = fillValue;
  for (int index = 0; index < Count(); ++index) _cells[index]->SetSegmentFill(SegmentFill(index, fillValue));
  _balloonAnim->GetNode().At(kBalloonX, TrackY(balloonValue));
}

void BalloonRiseTrackController::FollowScroll(float value) {
  _scrollRect->SetPosition(-TrackY(value) - _scrollRect->ViewportLength() * followRatio);
}

void BalloonRiseTrackController::ScrollToProgress(float value) {
  ApplyProgress(value, value);
  FollowScroll(value);
}

void BalloonRiseTrackController::OnScrolled() {
  // The bubble is not part of the scrolled content, so it would stay behind while its chest moves
  // away.
  HidePreview();
  Drift(*_sky1Image, _scrollRect->Position() * sky1ParallaxSpeed);
  Drift(*_sky2Image, _scrollRect->Position() * sky2ParallaxSpeed);
}

void BalloonRiseTrackController::PlayProgressAnim(int from, int to, Action onComplete) {
  _riseTween.Stop();
  const auto start = static_cast<float>(from);
  const auto end = static_cast<float>(to);
  ScrollToProgress(start);
  if (from == to) return onComplete();

  const bool falling = to < from;
  // Strictly above the start, so a milestone the player already stands on is not celebrated again.
  // A fall starts at `Count`, which leaves `FlyTo` no cell to pass.
  const auto firstAbove = std::ranges::find_if(_cumulative, [from](int node) { return from < node; });
  _flight = {.from = start,
             .to = end,
             .lastValue = start,
             .nextIndex = falling ? Count() : static_cast<int>(firstAbove - _cumulative.begin())};
  _balloonAnim->PlayMove(falling);
  if (!falling) AudioUtils::PlaySound(riseSfx).Forget();

  const float distance = std::abs(ToMilestoneSpace(end) - ToMilestoneSpace(start));
  // Time goes by milestones, not steps: one whole segment takes 1.5 s however many wins it needs,
  // and four or more take 6 s. The inner `max` keeps the bounds in order if the maximum is set
  // below the minimum.
  const float duration =
      Clamp(secondsPerMilestone * distance, minRiseDuration, std::max(minRiseDuration, maxRiseDuration));
  const auto step = [this, start, end](float t) { FlyTo(start + (end - start) * Overshoot(t, overshootStrength)); };
  // Linear, because `Overshoot` has already shaped the motion.
  _riseTween = tween::Value(*this, 0.0f, 1.0f, duration, step)
                   .Eased(Ease::Linear)
                   .OnComplete([this, onComplete = std::move(onComplete)] {
                     // Covers a flight that never turned back, as with an overshoot strength of 0.
                     Recover();
                     onComplete();
                   });
}

void BalloonRiseTrackController::FlyTo(float value) {
  // The product is negative when the last move went against the flight's direction, whether rising
  // or falling. That first happens just after the peak of the overshoot.
  const bool hasTurnedBack = (value - std::exchange(_flight.lastValue, value)) * (_flight.to - _flight.from) < 0;
  if (hasTurnedBack) Recover();

  // Only the balloon overshoots.
  const float fill = Clamp(value, std::min(_flight.from, _flight.to), std::max(_flight.from, _flight.to));
  ApplyProgress(fill, value);
  FollowScroll(fill);
  // A loop, since one frame can cross several nodes. The index moves on with each, so none is
  // celebrated twice.
  while (_flight.nextIndex < Count() && fill >= static_cast<float>(_cumulative[_flight.nextIndex]))
    PassMilestone(*_cells[_flight.nextIndex++]);
}

void BalloonRiseTrackController::Recover() {
  if (!std::exchange(_flight.recovered, true)) _balloonAnim->PlayRecover();
}

void BalloonRiseTrackController::PassMilestone(BalloonRiseMilestoneItem& cell) {
  AudioUtils::PlaySound(reachSfx).Forget();
  cell.PlayReachAnim();
  const Vec3 chest = cell.ChestRoot().Position();
  VfxUtils::PlayExplosion(chest.x, chest.y, cell.ChestRoot(), reachVfxScale);
}

void BalloonRiseTrackController::TogglePreview(const BalloonRiseMilestoneItem& cell,
                                               const std::vector<ResourceItem>& rewards) {
  if (!_previewItemRewardUI) return;
  // A second tap on the same chest closes its bubble, and `HidePreview` forgets the milestone, so
  // a third tap opens it again.
  if (cell.Milestone() == _previewMilestone || rewards.empty()) return HidePreview();
  _previewItemRewardUI->GetNode().SetActive(true);
  _previewItemRewardUI->InitData(rewards, cell.PreviewPivot());
  _previewItemRewardUI->ResizeWidth(static_cast<int>(rewards.size()));
  _previewMilestone = cell.Milestone();
}

void BalloonRiseTrackController::HidePreview() {
  if (_previewItemRewardUI) _previewItemRewardUI->GetNode().SetActive(false);
  _previewMilestone = kNoPreview;
}

void BalloonRiseTrackController::SetPreview(PreviewItemRewardUI& preview) {
  _previewItemRewardUI = preview;
  HidePreview();
}

}  // namespace zv
