/*
 * Draws one milestone of the track: a bar segment with a number plate at its top, and beside it an
 * island with a chest. Build creates the nodes and reads _isLastMilestone for their sizes and
 * pictures, so that must be settled before it runs. SetData then fills them in and may be called
 * again. The chest and its claim button both just emit OnChestClick, and the claiming is left to
 * whoever listens.
 */
#include "events/balloon_rise/balloon_rise_milestone_item.h"

#include "core/assets/asset_service.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/animation/attention_bounce.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr int kTreasureChest = 2;
constexpr int kBoosterChest = 3;
constexpr int kGrandChest = 5;

const Sprite* Chest(int id) { return AssetService::LoadIcon(ResourceType::chest_display, id); }

const Sprite* ChestFor(const ResourceItem& first) {
  const bool isTreasure =
      first.ResourceType == ResourceType::money || first.ResourceType == ResourceType::unlimited_heart;
  return Chest(isTreasure ? kTreasureChest : kBoosterChest);
}

}  // namespace

void BalloonRiseMilestoneItem::Build() {
  GetNode().SetPivot(anchor::kBottom).Sized(0, kHeight);
  BuildIsland();
  BuildBar();
}

void BalloonRiseMilestoneItem::BuildIsland() {
  Node& island = GetNode().AddChild("island").Anchor(anchor::kTop).At(330, -60);
  if (_isLastMilestone) kit::Picture(island, "rainbow", "Race/rainbow").At(-10, 190).Sized(600, 320);
  _islandGroup = island.Add<CanvasGroup>();
  _rock = kit::Picture(island, "rock", "BalloonRise/island").At(0, -60).GetNode();
  _treeImage = kit::Picture(island, "tree", treeSprite.empty() ? nullptr : treeSprite.front())
                   .SetPivot(anchor::kBottom)
                   .At(120, 10);

  const float size = _isLastMilestone ? 290 : 220;
  // Keeps the chest's lower edge at -35 for either size: 110 less half of 290, or 75 less half of
  // 220.
  _chestRoot = island.AddChild("chest_root").At(-45, size / 2 - 35);
  _glow = kit::SunRays(*_chestRoot, "rays").Sized(2.2f * size, 2.2f * size).GetNode();
  const auto chest = kit::BareButton(*_chestRoot, "chest").Sized(size, size);
  chest->OnClick.Connect(this, [this] { OnChestClick.Emit(); });
  _iconChest = kit::Picture(chest.GetNode(), "icon", Chest(_isLastMilestone ? kGrandChest : kTreasureChest)).Stretch();
  _previewPivot = _chestRoot->AddChild("preview_pivot").At(0, size * 0.36f);
  _goClaimed = kit::Picture(*_chestRoot, "claimed", "Kit/icon_tick").At(55, -45).Sized(130, 130).GetNode();

  _goCanClaim = _chestRoot->AddChild("can_claim").At(0, -size / 2 - 15);
  _goCanClaim->Add<AttentionBounce>();
  kit::TextButton(*_goCanClaim, "claim", Localized("balloon_rise_claim")).Sized(240, 96)->OnClick.Connect(this, [this] {
    OnChestClick.Emit();
  });
}

void BalloonRiseMilestoneItem::SetIslandAlpha(float alpha) {
  _islandGroup->SetAlpha(alpha);
  // A fully faded island also stops taking touches, so its chest cannot be pressed while it is
  // invisible.
  _islandGroup->SetBlocksRaycasts(alpha > 0);
}

void BalloonRiseMilestoneItem::BuildBar() {
  Node& bar = GetNode().AddChild("bar").Sized(64, kHeight);
  bar.Add<Image>(Art("BalloonRise/bar_track"), ImageMode::Tiled);
  _fill = bar.AddChild("fill").Stretch().Add<Image>(Art("BalloonRise/bar_fill"), ImageMode::Tiled);
  _fill->SetFill(ImageFill::FromBottom);
  _stepHolder = bar.AddChild("steps").Stretch();

  _nodePlate = kit::Picture(bar, "node", kit::Toned("round", kit::Tone::Blue)).Anchor(anchor::kTop).Sized(124, 130);
  _nodeNumberTxt = kit::Label(_nodePlate->GetNode(), "number", {}, kit::kNumber).Stretch(16, 14, 16, 26);
}

void BalloonRiseMilestoneItem::SetData(const BalloonRiseMilestoneInfo& info, int cumulativeRequire, float segmentFill) {
  _milestone = info.milestone;
  // The plate has the running total, while ShowSteps below gets only this segment's own
  // requirement.
  _nodeNumberTxt->SetText(std::to_string(cumulativeRequire));
  // The last milestone keeps the grand chest from BuildIsland. Without rewards the earlier chest
  // stays, since front() needs an element.
  if (!_isLastMilestone && !info.rewards.empty()) _iconChest->SetSprite(ChestFor(info.rewards.front()));
  // The trees repeat in order, and adding the count keeps the index from going negative. With
  // three trees, milestone 4 gives 0 again, and milestone 0 gives 2.
  if (const auto trees = std::ssize(treeSprite); trees > 0)
    _treeImage->SetSprite(treeSprite[((_milestone - 1) % trees + trees) % trees]);
  ShowMarkers(info.CanClaim(), info.claimed);
  SetSegmentFill(segmentFill);
  ShowSteps(info.winRequire);
}

void BalloonRiseMilestoneItem::ShowMarkers(bool canClaim, bool claimed) {
  constexpr Color kSpent{0.72f, 0.72f, 0.78f, 1};
  _goCanClaim->SetActive(canClaim);
  _glow->SetActive(canClaim);
  _goClaimed->SetActive(claimed);
  _iconChest->SetColor(claimed ? kSpent : kWhite);
}

void BalloonRiseMilestoneItem::ShowSteps(int winRequire) {
  // Marks go between the steps, not at the ends: a requirement of 4 puts three at 0.25, 0.5 and
  // 0.75. For 1 or less there are none, so the division below is never by zero.
  const int count = std::max(winRequire - 1, 0);
  while (std::ssize(_steps) < count)
    _steps.push_back(kit::Picture(*_stepHolder, "step", "BalloonRise/bar_step").GetNode());
  // Marks are reused and never removed. After a requirement of 5, one of 3 places the first two
  // and hides the other two.
  for (int index = 0; index < std::ssize(_steps); ++index) {
    Node& step = *_steps[index];
    step.SetActive(index < count);
    if (index < count) step.Anchor({0.5f, static_cast<float>(index + 1) / static_cast<float>(winRequire)}).At(0, 0);
  }
}

void BalloonRiseMilestoneItem::SetSegmentFill(float fill) {
  fill = Clamp01(fill);
  _fill->SetFillAmount(fill);
  // The plate turns yellow only on a full segment.
  _nodePlate->SetSprite(kit::Toned("round", fill >= 1 ? kit::Tone::Yellow : kit::Tone::Blue));
}

void BalloonRiseMilestoneItem::PlayReachAnim() {
  // Shows the chest as claimable without waiting for SetData. The glow and the claim button hang
  // under _chestRoot, so they bounce along with the chest.
  ShowMarkers(true, false);
  tween::PunchScale(*_chestRoot, 0.35f, 0.5f, 6);
  tween::PunchScale(_nodePlate->GetNode(), 0.35f, 0.5f, 6);
}

}  // namespace zv
