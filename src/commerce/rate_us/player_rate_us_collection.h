#pragma once

#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// When this device last asked for a rating, and whether it got one.
struct PlayerRateUsCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_RATE_US;

  DateTime LastTimeShowRateUs;
  bool HasRated = false;

  static constexpr auto Fields =
      FieldsOver<BasePlayerComponent>(Field{"LastTimeShowRateUs", &PlayerRateUsCollection::LastTimeShowRateUs},
                                      Field{"HasRated", &PlayerRateUsCollection::HasRated});
};

}  // namespace zv
