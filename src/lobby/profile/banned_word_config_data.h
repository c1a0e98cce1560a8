#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/field.h"

namespace zv {

/// What a player's name may not contain. Only words in lower case ever match.
struct BannedWordConfigData {
  static constexpr std::string_view kAssetKey = "UserProfile.BannedWordConfigData";

  std::vector<std::string> bannedWords;

  static constexpr auto Fields = std::tuple{Field{"bannedWords", &BannedWordConfigData::bannedWords}};
};

}  // namespace zv
