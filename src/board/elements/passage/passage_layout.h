#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace zv {

class BakedPath;
struct LevelData;

/// One tunnel.
struct PassageSpan {
  /// The containers that it covers, in path order.
  std::vector<int> Run;
  /// Arc distances; on a loop they may lie beyond the path's ends.
  float From = 0;
  float To = 0;
  bool StartGate = true;
  bool EndGate = true;
  /// The tunnels joined before and after this one, as indices into the plan.
  std::optional<int> Prev;
  std::optional<int> Next;
  /// The glass is drawn from `To` to `From`, so that its highlight lies on the lit side.
  bool ReverseLine = false;
};

struct PassageGatePose {
  Vec3 Position{0};
  Vec3 Up{0};
  /// Turned round, with its mouth inside the tunnel.
  bool Flipped = false;
};

struct PassageGatePoses {
  PassageGatePose Start;
  PassageGatePose End;
};

/// Where the tunnels of a level go, in level space. Their ends seek straight stretches of the path.
class PassageLayout {
 public:
  /// Half of a box's extent along the path.
  static float BoxMargin(const LevelData& level);
  /// From each container's arc distance and passage count, which is 0 for one without a passage.
  static std::vector<PassageSpan> Plan(const BakedPath& path, const std::vector<float>& arcs,
                                       const std::vector<int>& counts, float margin);

  /// At least two points, moved `centerOffset` to the line's left.
  static std::vector<Vec3> GlassLine(const BakedPath& path, const PassageSpan& span, float centerOffset);
  /// For a gate sprite at `scale` that has its tube end and its wide mouth at those heights.
  static PassageGatePoses GatePoses(const BakedPath& path, const PassageSpan& span, float tubeEndY, float wideY,
                                    float scale);
  static Vec3 CountPosition(const BakedPath& path, const PassageSpan& span);
};

}  // namespace zv
