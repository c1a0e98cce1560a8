#pragma once

#include <vector>

#include "core/types/resource_item.h"
#include "engine/scene/component.h"

namespace zv {

class GridLayout;
class Image;
class ShowItemRewards;
struct Sprite;

/// The speech bubble that lists what a chest holds. Its node's position is the tip of its tail, which points down, or
/// up for a bubble that hangs below its anchor. The owner shows and hides the node, and calls `InitData` and then
/// `ResizeWidth`.
class PreviewItemRewardUI final : public Component {
 public:
  /// Fills the bubble and moves it to `anchorPoint`.
  void InitData(const std::vector<ResourceItem>& rewards, const Node& anchorPoint);
  /// Sizes the bubble for that many rewards; a row wider than `maxWidth` is scaled down.
  void ResizeWidth(int itemCount);
  /// For an anchor near the screen's edge: puts the tail that far from the right end, or with `flipX` from the left
  /// end. A null sprite keeps the usual frame.
  void SetTailFrame(const Sprite* sprite, float tailFromRight, bool flipX);
  /// The usual frame, with its tail in the middle.
  void ResetFrame();
  /// For an anchor with no room above it: the bubble hangs below the anchor, its tail pointing up.
  void SetHangsBelow(bool below);

  GridLayout& Grid() const { return *_grid; }

  int maxItemPerRow = 4;
  float minWidth = 0;
  float maxWidth = 500;

 private:
  void Build() override;
  void PlaceTail(float fraction);

  Ref<Image> _frame;
  Ref<Node> _tail;
  Ref<GridLayout> _grid;
  Ref<ShowItemRewards> _showItemReward;
  const Sprite* _defaultSprite = nullptr;
  /// Negative for the middle.
  float _tailFromRight = -1;
  bool _flipX = false;
  bool _below = false;
  Ref<Node> _bubble;
};

}  // namespace zv
