#pragma once

#include "events/race/race_collection.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The player's sky-race season.
struct PlayerSkyRaceCollection : RaceCollection {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_SKY_RACE;

  /// Levels started, and won, during this season's race.
  int LevelCountPlay = 0;
  int LevelCountWin = 0;

  void StartEvent(DateTime start) override {
    RaceCollection::StartEvent(start);
    LevelCountPlay = 0;
    LevelCountWin = 0;
  }

  static constexpr auto Fields =
      FieldsWith(Field{"LevelCountPlay", &PlayerSkyRaceCollection::LevelCountPlay}.Cloud("level_count_play"),
                 Field{"LevelCountWin", &PlayerSkyRaceCollection::LevelCountWin}.Cloud("level_count_win"));
};

}  // namespace zv
