/*
 * The fixed parts are built first; the argument then fills the holder with rewards, sizes the grid
 * and stage to their number, and starts the pop-in. The claim button only closes the modal, and no
 * reward is granted here.
 */
#include "ui/rewards/modal_show_rewards.h"

#include "campaign/resources/show_item_rewards.h"
#include "engine/tween/tweens.h"
#include "engine/ui/grid_layout.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr float kShadeAlpha = 0.5f;
constexpr float kStageWidth = 960;
constexpr float kMinStageHeight = 640;
constexpr float kLoneCellWidth = 420;
constexpr float kMaxCellWidth = 320;
constexpr float kSpacing = 36;
constexpr float kFirstPopDelay = 0.15f;
constexpr float kPopInterval = 0.08f;
constexpr float kPopSeconds = 0.35f;

/// As near to a square block as it gets, but three stay in one row.
int ColumnsFor(int count) { return count <= 3 ? std::max(count, 1) : CeilToInt(std::sqrt(count)); }

}  // namespace

void ModalShowRewards::Build() {
  // The backdrop alone leaves a bright view below, such as the road, too light: its cards would read as part of this.
  GetNode().AddChild("shade").Stretch().Add<Image>(kit::kNight.WithAlpha(kShadeAlpha));
  _stage = GetNode().AddChild("stage").At(0, 40);
  kit::Picture(*_stage, "glow", "Kit/glow").Sized(1500, 1500)->SetColor(kit::kSunDark.WithAlpha(0.55f));
  kit::SunRays(*_stage, "rays").Sized(1400, 1400);
  _holderRewards = _stage->AddChild("rewards").Stretch().Add<ShowItemRewards>();
  _holderRewards->showSpecialUnlimitedHeart = true;
  kit::Ribbon(*_stage, "title", Localized("rewards_title"), kit::Tone::Purple).Anchor(anchor::kTop).At(0, 170);
  kit::TextButton(*_stage, "claim", Localized("claim"))
      .Anchor(anchor::kBottom)
      .At(0, -190)
      ->OnClick.Connect(this, &Modal::Close);
}

Task<> ModalShowRewards::Initialize(std::vector<ResourceItem> args) {
  const auto rewards = std::move(args);
  AudioUtils::PlaySound(SoundEffectName::reward).Forget();
  _holderRewards->ShowData(rewards);
  Arrange(static_cast<int>(rewards.size()));
  // Comes after `ShowData`, because it animates the views that the holder has for these rewards.
  PopRewardsIn();
  return {};
}

// Seven rewards give 3 columns and 3 rows, with cells 960 / 3 - 36 = 284 wide. Two would give 444,
// which is capped at 320. An empty list counts as one column and no rows, which leaves the stage
// at its minimum height.
void ModalShowRewards::Arrange(int count) {
  const int columns = ColumnsFor(count);
  const int rows = (count + columns - 1) / columns;
  const float width =
      count == 1 ? kLoneCellWidth : std::min(kMaxCellWidth, kStageWidth / static_cast<float>(columns) - kSpacing);
  // Scales the height with the width, so that a card keeps its proportions.
  const Vec2 cell(width, width * ItemReward::kHeight / ItemReward::kWidth);
  _holderRewards->GetNode().Add<GridLayout>(cell, Vec2(kSpacing), columns).alignLastRow = true;
  // Past the minimum height the stage grows with the rows, and the title and claim button move
  // outwards with the edges they are anchored to.
  _stage->Sized(kStageWidth, std::max(kMinStageHeight, static_cast<float>(rows) * (cell.y + kSpacing)));
}

void ModalShowRewards::PopRewardsIn() {
  float delay = kFirstPopDelay;
  for (const Ref<ItemReward>& view : _holderRewards->Views()) {
    // The cards start 0.08 s apart, at 0.15, 0.23, 0.31 and so on, and the third is done at 0.66
    // s. `OutBack` carries each a little past full size before it settles.
    tween::Scale(view->GetNode(), 1, kPopSeconds).From(0.0f).Eased(Ease::OutBack).Delay(delay).RealTime();
    delay += kPopInterval;
  }
}

}  // namespace zv
