#pragma once

#include "events/balloon_rise/balloon_rise_track_info.h"
#include "ui/kit/kit.h"

namespace zv {

class CanvasGroup;

/// One milestone of the track: the bar up to its node, and beside that an island with its chest. The cell's pivot is
/// the foot of the bar, and the node is `kHeight` above it.
class BalloonRiseMilestoneItem final : public Component {
 public:
  static constexpr float kHeight = 500;

  /// The last milestone has the grand chest, whatever is in it.
  explicit BalloonRiseMilestoneItem(bool isLastMilestone) : _isLastMilestone(isLastMilestone) {}

  void SetData(const BalloonRiseMilestoneInfo& info, int cumulativeRequire, float segmentFill);
  void SetSegmentFill(float fill);
  void PlayReachAnim();

  int Milestone() const { return _milestone; }
  Node& ChestRoot() const { return *_chestRoot; }
  /// The island's rock, whose top decides how far the island has gone into the clouds.
  Node& Rock() const { return *_rock; }
  /// Fades the island, chest and tree, as it goes up into the clouds.
  void SetIslandAlpha(float alpha);
  Node& PreviewPivot() const { return *_previewPivot; }

  Signal<> OnChestClick;

  /// The trees of the islands, in turn from the first milestone.
  std::vector<const Sprite*> treeSprite{Art("BalloonRise/tree_apple"), Art("BalloonRise/tree_blossom"),
                                        Art("BalloonRise/tree_pine")};

 private:
  void Build() override;
  void BuildIsland();
  void BuildBar();
  void ShowMarkers(bool canClaim, bool claimed);
  void ShowSteps(int winRequire);

  bool _isLastMilestone;
  int _milestone = 0;
  Ref<Image> _treeImage;
  Ref<Node> _chestRoot;
  Ref<Node> _rock;
  Ref<CanvasGroup> _islandGroup;
  Ref<Image> _iconChest;
  Ref<Node> _previewPivot;
  Ref<Node> _glow;
  Ref<Node> _goCanClaim;
  Ref<Node> _goClaimed;
  Ref<Image> _fill;
  Ref<Node> _stepHolder;
  /// A mark between each two steps; those beyond the milestone's steps are hidden.
  std::vector<Ref<Node>> _steps;
  Ref<Image> _nodePlate;
  Ref<Text> _nodeNumberTxt;
};

}  // namespace zv
