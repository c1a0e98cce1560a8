#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "lobby/adventure/adventure_config_data.h"

namespace zv {

class Image;

/// One node's stretch of the road: the track, and a divider across it that lights up once the marker has passed.
class AdventureRoadCell : public Component {
 public:
  const AdventureNodeCsv& RoadNode() const { return _roadNode; }
  void SetNode(const AdventureNodeCsv& node, float fill);
  /// How much of the track is travelled, from its lower end.
  void SetFill(float fill);
  /// Lets the track run on beyond the cell, at the ends of the road.
  void SetTrackExtension(float up, float down);
  void PlayPassBounce();

  virtual void RefreshCellView() = 0;

 protected:
  /// An override calls this first.
  void Build() override;

  /// Holds what stands on the track, and bounces.
  Ref<Node> content;

 private:
  AdventureNodeCsv _roadNode;
  Ref<Node> _track;
  Ref<Node> _trackFill;
  Ref<Image> _divider;
  Tween _passBounce;
};

}  // namespace zv
