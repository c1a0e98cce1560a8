#pragma once

#include "playerdata/records/base_player_component.h"

namespace zv {

/// When this device last asked for a rating, and whether it got one.
struct PlayerRateUsCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = "player_rate_us";

  DateTime LastTimeShowRateUs;
  bool HasRated = false;

  static constexpr auto Fields =
      FieldsOver<BasePlayerComponent>(Field{"LastTimeShowRateUs", &PlayerRateUsCollection::LastTimeShowRateUs},
                                      Field{"HasRated", &PlayerRateUsCollection::HasRated});
};

}  // namespace zv
