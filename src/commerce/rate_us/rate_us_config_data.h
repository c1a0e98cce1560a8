#pragma once

#include <string_view>
#include <vector>

#include "engine/serial/field.h"

namespace zv {

struct RateUsCsv {
  int levelUnlock = 0;
  /// The seconds, and the wins, between two prompts.
  int interval = 0;
  int levelPass = 0;

  static constexpr auto Fields =
      std::tuple{Field{"levelUnlock", &RateUsCsv::levelUnlock}, Field{"interval", &RateUsCsv::interval},
                 Field{"levelPass", &RateUsCsv::levelPass}};
};

/// When a player is asked for a rating.
struct RateUsConfigData {
  static constexpr std::string_view kAssetKey = "RateUs.RateUsConfigData";

  std::vector<RateUsCsv> rateUsCsv;

  int LevelUnlock() const { return rateUsCsv.at(0).levelUnlock; }
  int Interval() const { return rateUsCsv.at(0).interval; }
  int LevelPass() const { return rateUsCsv.at(0).levelPass; }

  static constexpr auto Fields = std::tuple{Field{"rateUsCsv", &RateUsConfigData::rateUsCsv}};
};

}  // namespace zv
