#pragma once

#include "events/race/race_collection.h"

namespace zv {

/// The player's boat-race season.
struct PlayerBoatRaceCollection : IRaceCollection {
  static constexpr std::string_view kCollection = "player_boat_race";

  static constexpr auto Fields = FieldsWith();
};

}  // namespace zv
