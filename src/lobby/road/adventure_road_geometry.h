#pragma once

#include <vector>

#include "lobby/adventure/adventure_config_data.h"

namespace zv {

/// Where things lie on the road. Cell 0 is the highest node, and y grows downwards from the top of the content.
class AdventureRoadGeometry {
 public:
  static constexpr float kRewardCellSize = 350;
  static constexpr float kMilestoneCellSize = 800;
  static constexpr float kPillHalfHeight = 97;
  /// How far a milestone's card reaches above and below the centre of its cell.
  static constexpr float kCardTop = 292;
  static constexpr float kCardBottom = 336;
  /// Room for the bottom bar below the cells. The highest cell starts at the top of the content.
  static constexpr float kBottomInset = 280;

  AdventureRoadGeometry() = default;
  /// `nodes` run from the lowest level up.
  explicit AdventureRoadGeometry(const std::vector<AdventureNodeCsv>& nodes);

  int Count() const { return static_cast<int>(_nodes.size()); }
  const AdventureNodeCsv& NodeAt(int index) const { return _nodes.at(index); }
  float CellSize(int index) const { return NodeAt(index).IsMilestone() ? kMilestoneCellSize : kRewardCellSize; }
  float CellCenter(int index) const { return _centers.at(index); }
  float ContentLength() const { return _contentLength; }

  /// In the gap above the last node that this level has reached.
  float MarkerPosition(int level) const;
  /// How much of a cell lies below the marker, from 0 to 1.
  float CellFill(int index, float marker) const;

  // These give -1 when there is none.

  int IndexOf(int nodeId) const;
  /// The lowest node that the level has not reached.
  int NextNodeIndex(int level) const;
  /// The lowest cell whose centre is above the marker.
  int NextPassIndex(float marker) const;
  int NearestMilestone(float y) const;

 private:
  std::vector<AdventureNodeCsv> _nodes;
  std::vector<float> _centers;
  float _contentLength = 0;
};

}  // namespace zv
