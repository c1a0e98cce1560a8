/*
 * Gives typed access to the sky-race record on top of the shared race repository, and raises its
 * two level counters.
 */
#pragma once

#include "events/race/race_event_data_repository.h"
#include "events/sky_race/player_sky_race_collection.h"

namespace zv {

/// Reads and changes the "player_sky_race" record, saving every change.
class SkyRaceDataRepository final : public RaceEventDataRepository {
 public:
  using Collection = PlayerSkyRaceCollection;
  using RaceEventDataRepository::RaceEventDataRepository;

  // The cast is unchecked, so the current record has to be a PlayerSkyRaceCollection.
  Collection& PlayerData() const { return static_cast<Collection&>(CurrentRecord()); }

  void IncrementLevelCountPlay() {
    ++PlayerData().LevelCountPlay;
    Save();
  }
  void IncreaseTotalProcess() override {
    RaceEventDataRepository::IncreaseTotalProcess();
    ++PlayerData().LevelCountWin;
  }
};

}  // namespace zv
