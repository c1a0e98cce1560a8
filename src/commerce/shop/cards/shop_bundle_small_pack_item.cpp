/*
 * Lays out a low, wide card with up to three groups of rewards in a row, and fits the row to what
 * the pack holds. BuildFace starts with the form for a pack without a middle group, scaled up.
 * Once the inherited Initialize has bound the rewards, it calls OnRewardsBound, which makes room
 * for a middle group and enlarges rewards that are few.
 */
#include "commerce/shop/cards/shop_bundle_small_pack_item.h"

#include <algorithm>

#include "campaign/resources/item_reward.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr float kHeight = 450;
constexpr float kShelfHeight = 290;
constexpr float kHolderHeight = 240;
// Three columns take 372 of the middle well's width of 404, and two rows take 224 of its height of
// 240. Larger cells need a larger well.
constexpr Vec2 kCenterCell{124, 112};
constexpr int kCenterColumns = 3;
constexpr float kRowSpacing = 14;
constexpr float kHighlightWidth = 300;
constexpr float kRightWidth = 166;
/// Without a middle row the two others stand larger, side by side.
constexpr float kRowScaleWithoutCenter = 1.15f;

// Counts the views that BindRow left active, so it is right only after binding. It reads each
// node's own flag, which hiding the holder does not change.
int CountShown(const std::vector<Ref<ItemReward>>& views) {
  return static_cast<int>(
      std::ranges::count_if(views, [](const auto& view) { return view->GetNode().IsActiveSelf(); }));
}

}  // namespace

void ShopBundleSmallPackItem::BuildFace() {
  const PackLook look = Look();
  Node& card = GetNode().Sized(kWidth, kHeight);
  kit::Card(card, "plate", look.tone).Stretch();
  Node& shelf = kit::Card(card, "shelf").Anchor(anchor::kTop).At(0, -18 - kShelfHeight / 2);
  // The row is 300 + 14 + 166 = 480 wide, or 552 at its scale of 1.15. OnRewardsBound replaces
  // both width and scale when there is a middle group.
  Node& row = kit::Row(shelf.Sized(kWidth - 36, kShelfHeight), "rewards", kRowSpacing)
                  .At(0, 8)
                  .Sized(kHighlightWidth + kRowSpacing + kRightWidth, kHolderHeight)
                  .SetLocalScale(kRowScaleWithoutCenter);
  _rewardRow = row;

  Node& highlight = row.AddChild("highlight").Sized(kHighlightWidth, kHolderHeight);
  kit::SunRays(highlight, "rays").Sized(330, 330);
  _highlightRewards = AddRewardViews(highlight, 2, 104);
  // The first view is enlarged from its width of 104 to be the main picture, and the second stays
  // small, up and to the right of it.
  _highlightRewards[0]->GetNode().Sized(300, 256).At(0, 2);
  _highlightRewards[1]->GetNode().At(104, 66);
  // A starter pack's coins go to the middle group, so this view can only hold a remove_ad reward
  // there.
  if (GameProductId() == GameProductId::starter_pack) _highlightRewards[0]->GetNode().At(0, -16);

  _centerHolder = kit::Well(row, "center").Sized(404, kHolderHeight);
  _centerHolder->Add<GridLayout>(kCenterCell, Vec2(2, 0), kCenterColumns).alignLastRow = true;
  // Two rows of three give six views, so a seventh reward of this group would not be shown.
  _centerRewards = AddRewardViews(*_centerHolder, 2 * kCenterColumns, kCenterCell.x);

  Node& right = kit::Well(row, "right").Sized(kRightWidth, kHolderHeight);
  _rightHolderBackground = Ref(right.Get<Image>());
  _rightRewards = AddRewardViews(kit::Column(right, "column", 0), 2, 108);

  const TextStyle nameStyle = kit::Aligned(kit::Outlined(56, kWhite, kit::OutlineOf(look.tone)), TextAlign::Left);
  kit::Label(card, "name", look.name, nameStyle).Anchor(anchor::kBottomLeft).At(240, 88).Sized(390, 80);
  AddCountdown(card).Anchor(anchor::kBottom).At(70, 86).Sized(220, 62);
  AddPurchaseButton(card.AddChild("action").Anchor(anchor::kBottomRight).At(-170, 84).Sized(280, 112));
  AddTag(card);
}

void ShopBundleSmallPackItem::OnRewardsBound(bool hasCenter) {
  _centerHolder->SetActive(hasCenter);
  _rightHolderBackground->SetEnabled(hasCenter);
  if (hasCenter) {
    _rewardRow->SetLocalScale(1);
    // Only the width and the horizontal position change; the height and the vertical position are
    // passed back as BuildFace set them.
    _rewardRow->Sized(rewardRowWidthWithCenter, _rewardRow->Size().y);
    _rewardRow->At(rewardRowPosXWithCenter, _rewardRow->AnchoredPosition().y);
  }
  // A reward alone in the right column grows from a width of 108 to 150.
  if (CountShown(_rightRewards) == 1) _rightRewards.front()->GetNode().Sized(150, 156);

  // Few rewards get more room each: two stand large, and four in a square have their amounts beside them.
  auto& grid = *_centerHolder->Get<GridLayout>();
  const int centerCount = CountShown(_centerRewards);
  // This also holds for a count of 0, where the holder is hidden and the cell size does not show.
  // Counts of 3, 5 and 6 keep the three columns from BuildFace.
  if (centerCount <= 2) {
    grid.cellSize = {170, 170};
  } else if (centerCount == 4) {
    // Two columns turn the four rewards into two rows of two, and the wider gap and the padding
    // make room for the amounts that the loop moves to the side.
    grid.columns = 2;
    grid.spacing.x = 60;
    grid.padding.right = 44;
    for (const auto& view : _centerRewards) view->valueText->GetNode().At(70, 20).SetLocalScale(1.45f);
  }
}

}  // namespace zv
