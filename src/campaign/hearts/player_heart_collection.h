#pragma once

#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The player's hearts and their timers.
struct PlayerHeartCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_HEART;

  /// When all hearts will be back; unset while they are full.
  DateTime HeartUpdateTime;
  /// The end of unlimited hearts; unset when there are none.
  DateTime TimeHeartInfinity;
  /// -1 in a record that was never filled.
  int CurrentHeart = -1;
  int ExtraMaxHeart = 0;

  static constexpr auto Fields =
      FieldsOver<BasePlayerComponent>(Field{"HeartUpdateTime", &PlayerHeartCollection::HeartUpdateTime}.Cloud(),
                                      Field{"TimeHeartInfinity", &PlayerHeartCollection::TimeHeartInfinity}.Cloud(),
                                      Field{"CurrentHeart", &PlayerHeartCollection::CurrentHeart}.Cloud(),
                                      Field{"ExtraMaxHeart", &PlayerHeartCollection::ExtraMaxHeart}.Cloud());
};

}  // namespace zv
