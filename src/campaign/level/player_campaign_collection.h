#pragma once

#include <deque>
#include <optional>
#include <string>

#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// How far the player has come, and how the current level has gone.
struct PlayerCampaignCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_CAMPAIGN;

  /// The number that the player sees. A stored one below 1 reads as 1.
  int CurrentLevel = 1;
  int Attempt = 0;
  int NumberLose = 0;
  /// The level replayed past the last designed one; 0 when none is chosen.
  int CurrentLoopLevelId = 0;
  bool IsRevivedOnce = false;
  bool IsRevivedbyAds = false;
  /// The app's version at the last start.
  std::optional<std::string> Version;
  /// `CurrentLevel` less the id of the level that is played, fixed at an update of the app.
  int Levelgapwithlastversion = 0;
  /// The ids of the last levels won, oldest first.
  std::deque<int> LevelPlayed;
  int ThemeStartLevel = 0;

  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"CurrentLevel", &PlayerCampaignCollection::CurrentLevel}.Cloud().RaisedTo(1),
      Field{"Attempt", &PlayerCampaignCollection::Attempt}.Cloud(),
      Field{"NumberLose", &PlayerCampaignCollection::NumberLose}.Cloud(),
      Field{"CurrentLoopLevelId", &PlayerCampaignCollection::CurrentLoopLevelId}.Cloud(),
      Field{"IsRevivedOnce", &PlayerCampaignCollection::IsRevivedOnce}.Cloud(),
      Field{"IsRevivedbyAds", &PlayerCampaignCollection::IsRevivedbyAds}.Cloud(),
      Field{"Version", &PlayerCampaignCollection::Version}.Cloud(),
      Field{"Levelgapwithlastversion", &PlayerCampaignCollection::Levelgapwithlastversion}.Cloud(),
      Field{"LevelPlayed", &PlayerCampaignCollection::LevelPlayed}.Cloud("LevelPlayedList"),
      Field{"ThemeStartLevel", &PlayerCampaignCollection::ThemeStartLevel}.Cloud());
};

}  // namespace zv
