/*
 * Lays the nodes out as cells from the highest down and turns levels into positions and back into
 * cell indices. The searches run from the last index, the lowest node, upwards, so they rely on
 * levels that rise from node to node.
 */
#include "lobby/road/adventure_road_geometry.h"

#include "engine/base/math.h"

namespace zv {

AdventureRoadGeometry::AdventureRoadGeometry(const std::vector<AdventureNodeCsv>& nodes)
    : _nodes(nodes.rbegin(), nodes.rend()) {
  float top = 0;
  for (int i = 0; i < Count(); ++i) {
    _centers.push_back(top + CellSize(i) / 2);
    top += CellSize(i);
  }
  _contentLength = top + kBottomInset;
}

float AdventureRoadGeometry::MarkerPosition(int level) const {
  if (_nodes.empty()) return 0;
  const int next = NextNodeIndex(level);
  // Every node is reached, so the marker rests on the highest cell's centre. With none reached it
  // rests on the lowest.
  if (next < 0) return _centers.front();
  if (next == Count() - 1) return _centers.back();
  const int reached = next + 1;
  // Next a milestone centred at 400, reached a reward at 975: the gap runs from 736 to 878 and the
  // marker sits at 807.
  const float above = CellCenter(next) + (NodeAt(next).IsMilestone() ? kCardBottom : kPillHalfHeight);
  const float below = CellCenter(reached) - (NodeAt(reached).IsMilestone() ? kCardTop : kPillHalfHeight);
  return (above + below) / 2;
}

float AdventureRoadGeometry::CellFill(int index, float marker) const {
  // A reward cell centred at 175 gives 0.5 for a marker at 175 and 1 for one at 0.
  return Clamp01((CellSize(index) / 2 + CellCenter(index) - marker) / CellSize(index));
}

int AdventureRoadGeometry::IndexOf(int nodeId) const {
  int index = Count() - 1;
  while (index >= 0 && NodeAt(index).nodeId != nodeId) --index;
  return index;
}

int AdventureRoadGeometry::NextNodeIndex(int level) const {
  int index = Count() - 1;
  while (index >= 0 && NodeAt(index).levelRequired <= level) --index;
  return index;
}

int AdventureRoadGeometry::NextPassIndex(float marker) const {
  int index = Count() - 1;
  while (index >= 0 && CellCenter(index) >= marker) --index;
  return index;
}

int AdventureRoadGeometry::NearestMilestone(float y) const {
  int nearest = -1;
  for (int i = 0; i < Count(); ++i) {
    if (!NodeAt(i).IsMilestone()) continue;
    if (nearest < 0 || std::abs(CellCenter(i) - y) < std::abs(CellCenter(nearest) - y)) nearest = i;
  }
  return nearest;
}

}  // namespace zv
