/*
 * Stores the boat race under its own collection name, with the shared race fields and none added.
 */
#pragma once

#include "events/race/race_collection.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The player's boat-race season.
struct PlayerBoatRaceCollection : IRaceCollection {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_BOAT_RACE;

  static constexpr auto Fields = FieldsWith();
};

}  // namespace zv
