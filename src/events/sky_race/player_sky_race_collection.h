/*
 * Holds the saved sky-race record: the shared race data plus two level counters, each tied to a
 * cloud tag. Starting a season runs the base start and then zeroes both counters, so that no count
 * carries over from the season before.
 */
#pragma once

#include "events/race/race_collection.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The player's sky-race season.
struct PlayerSkyRaceCollection : IRaceCollection {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_SKY_RACE;

  /// Levels started, and won, during this season's race.
  int LevelCountPlay = 0;
  int LevelCountWin = 0;

  void StartEvent(DateTime start) override {
    IRaceCollection::StartEvent(start);
    LevelCountPlay = 0;
    LevelCountWin = 0;
  }

  static constexpr auto Fields =
      FieldsWith(Field{"LevelCountPlay", &PlayerSkyRaceCollection::LevelCountPlay}.Cloud(SkyRaceTag::LEVEL_COUNT_PLAY),
                 Field{"LevelCountWin", &PlayerSkyRaceCollection::LevelCountWin}.Cloud(SkyRaceTag::LEVEL_COUNT_WIN));
};

}  // namespace zv
