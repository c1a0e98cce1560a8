#include "ui/rewards/preview_item_reward_ui.h"

#include "campaign/resources/show_item_rewards.h"
#include "engine/ui/grid_layout.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr Vec2 kCellSize{130, 135};
constexpr Vec2 kSpacing{10, 10};
constexpr Padding kPadding{30, 26, 30, 38};
/// From the tip of the tail up to the frame.
constexpr float kTailHeight = 30;
/// How far the tail's middle lies past the frame's edge.
constexpr float kTailDrop = 6;

}  // namespace

void PreviewItemRewardUI::Build() {
  Node& node = GetNode().SetPivot(anchor::kBottom);
  Node& bubble = kit::Bubble(node, "bubble").Stretch(0, 0, 0, kTailHeight);
  _bubble = Ref(bubble);
  _frame = Ref(bubble.Get<Image>());
  _defaultSprite = _frame->GetSprite();
  _tail = Ref(bubble.Find("tail"));

  Node& rewards = bubble.AddChild("rewards");
  _grid = rewards.Add<GridLayout>(kCellSize, kSpacing);
  _grid->padding = kPadding;
  _grid->alignLastRow = true;
  _showItemReward = rewards.Add<ShowItemRewards>();
}

void PreviewItemRewardUI::InitData(const std::vector<ResourceItem>& rewards, const Node& anchorPoint) {
  _showItemReward->ShowData(rewards);
  ResizeWidth(static_cast<int>(rewards.size()));
  GetNode().SetPosition(Vec2(anchorPoint.Position()));
}

void PreviewItemRewardUI::ResizeWidth(int itemCount) {
  const int count = std::max(itemCount, 1);
  _grid->columns = Clamp(count, 1, maxItemPerRow);
  const Vec2 cells(_grid->columns, (count + _grid->columns - 1) / _grid->columns);
  const Padding& padding = _grid->padding;
  const Vec2 content = cells * _grid->cellSize + (cells - 1.0f) * _grid->spacing +
                       Vec2(padding.left + padding.right, padding.top + padding.bottom);
  const float width = Clamp(content.x, minWidth, maxWidth);
  const float scale = std::min(1.0f, maxWidth / content.x);

  GetNode().Sized(width, content.y * scale + kTailHeight);
  if (_tailFromRight >= 0) PlaceTail(1 - _tailFromRight / width);
  // Mirrored once more, the rewards read the right way round in a mirrored frame.
  _grid->GetNode().SetSize(content).SetLocalScale({_flipX ? -scale : scale, scale, 1});
}

void PreviewItemRewardUI::SetTailFrame(const Sprite* sprite, float tailFromRight, bool flipX) {
  _frame->SetSprite(sprite ? sprite : _defaultSprite);
  _tailFromRight = tailFromRight;
  _flipX = flipX;
  Vec3 scale = GetNode().LocalScale();
  scale.x = std::abs(scale.x) * (flipX ? -1.0f : 1.0f);
  GetNode().SetLocalScale(scale);
}

void PreviewItemRewardUI::ResetFrame() {
  SetTailFrame(nullptr, -1, false);
  PlaceTail(anchor::kBottom.x);
}

void PreviewItemRewardUI::SetHangsBelow(bool below) {
  _below = below;
  PlaceTail(GetNode().Pivot().x);
}

void PreviewItemRewardUI::PlaceTail(float fraction) {
  const float edge = _below ? 1 : 0;
  GetNode().SetPivot({fraction, edge});
  _bubble->Stretch(0, _below ? kTailHeight : 0, 0, _below ? 0 : kTailHeight);
  // Turned over, the tail reaches up from the frame's top edge as it reaches down from its foot.
  _tail->Anchor({fraction, edge}).At(0, _below ? kTailDrop : -kTailDrop).SetLocalScale({1, _below ? -1 : 1, 1});
}

}  // namespace zv
