#pragma once

#include <string_view>

namespace zv {

class Node;

/// What the lanes of one race are drawn with.
struct RaceLook {
  /// A rig with the clips "idle", "run" and "stop", and a skin for each crew.
  std::string_view rig;
  /// Repeats along the edge of a lane.
  std::string_view laneEdge;
  /// Lies under a trophy.
  std::string_view trophyStand;
};

inline constexpr RaceLook kRiverLook{"race_boat", "Race/buoy_rope", "Race/raft"};
inline constexpr RaceLook kSkyLook{"race_flyer", "Race/air_lane", "Race/cloud"};

/// The skin of a lane's vehicle; the player has lane 0.
std::string_view CrewOfLane(int lane);

/// These two fill `parent` with moving scenery. The water catches taps, and so does the sky.
void AddWater(Node& parent);
void AddSky(Node& parent, int cloudCount);

}  // namespace zv
