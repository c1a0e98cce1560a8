#pragma once

#include "events/boat_race/player_boat_race_collection.h"
#include "events/race/race_event_data_repository.h"

namespace zv {

/// Reads and changes the "player_boat_race" record, saving every change.
class BoatRaceDataRepository final : public RaceEventDataRepository {
 public:
  using Collection = PlayerBoatRaceCollection;
  using RaceEventDataRepository::RaceEventDataRepository;
};

}  // namespace zv
