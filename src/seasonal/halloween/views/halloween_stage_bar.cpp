/*
 * Turns three counts (stages, completed, claimed) into a row of chests and a fill along a track.
 * Building sets everything at once, while PlayFillTo glides from the value now shown and then
 * wakes the newly reached chest. Both take the fill from FillFor, so it ends at a chest's centre.
 */
#include "seasonal/halloween/views/halloween_stage_bar.h"

#include "core/assets/asset_service.h"
#include "engine/tween/tweens.h"

namespace zv {
namespace {

/// As a fraction of the track.
float ChestPlace(int index, int count) { return (static_cast<float>(index) + 0.5f) / static_cast<float>(count); }

}  // namespace

void HalloweenStageBar::Build() {
  Node& node = GetNode().Sized(1000, 56);
  _track = kit::ProgressBar(node, "track", kit::Tone::Yellow).Stretch();
  _chestHolder = node.AddChild("chests").Stretch();
}

void HalloweenStageBar::Build(int stageCount, int completed, int claimed,
                              const HalloweenStageChestView::Handler& onChestClick) {
  _chests.Show(stageCount, *_chestHolder, "chest");
  for (int i = 0; i < stageCount; ++i) {
    _chests[i].GetNode().Anchor({ChestPlace(i, stageCount), 0.5f});
    _chests[i].Setup(i + 1, AssetService::LoadHalloweenGift(i + 1), GetChestState(i, completed, claimed), onChestClick);
  }
  // A glide still running would overwrite the value set below.
  _fillTween.Stop();
  _track->SetValue(FillFor(completed));
}

// With 3 completed and 1 claimed, index 0 is claimed, 1 and 2 are claimable, 3 is current and 4 is
// locked.
HalloweenChestState HalloweenStageBar::GetChestState(int index, int completed, int claimed) {
  if (index < claimed) return HalloweenChestState::claimed;
  if (index < completed) return HalloweenChestState::claimable;
  return index == completed ? HalloweenChestState::current : HalloweenChestState::locked;
}

float HalloweenStageBar::FillFor(int completed) const {
  // Completing 2 of 5 stages fills to (1 + 0.5) / 5 = 0.3, where the second chest stands.
  const int reached = std::min(completed, _chests.Count());
  return reached > 0 ? ChestPlace(reached - 1, _chests.Count()) : 0;
}

Task<> HalloweenStageBar::PlayFillTo(int completed) {
  _fillTween.Stop();
  _fillTween = tween::Value(*this, _track->Value(), FillFor(completed), fillDuration, [this](float value) {
                 _track->SetValue(value);
               }).Eased(Ease::InOutSine);
  co_await _fillTween;
  // Zero completed gives index -1, which Has refuses.
  if (_chests.Has(completed - 1)) _chests[completed - 1].PlayBecomeClaimable();
}

}  // namespace zv
