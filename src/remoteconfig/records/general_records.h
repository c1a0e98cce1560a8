#pragma once

#include <vector>

#include "core/types/revive_type.h"
#include "engine/serial/field.h"

namespace zv {

/// When the lobby and the win streak come into play.
struct GameplayRemoteConfig {
  int homeScreenUnlockLevel = 0;
  int homeScreenFrequency = 0;
  int winStreakUnlockLevel = 0;

  static constexpr auto Fields =
      std::tuple{Field{"homeScreenUnlockLevel", &GameplayRemoteConfig::homeScreenUnlockLevel},
                 Field{"homeScreenFrequency", &GameplayRemoteConfig::homeScreenFrequency},
                 Field{"winStreakUnlockLevel", &GameplayRemoteConfig::winStreakUnlockLevel}};
};

/// The form in which the gameplay record travels.
struct RemoteConfigData {
  GameplayRemoteConfig gameplayRemoteConfig;

  static constexpr auto Fields = std::tuple{Field{"gameplayRemoteConfig", &RemoteConfigData::gameplayRemoteConfig}};
};

/// After an update of the app, a player beyond level `startlevelnewversion` goes on from that level's board.
struct VersionRemoteConfig {
  int startlevelnewversion = 0;
  bool isResetThemeLoop = false;

  static constexpr auto Fields =
      std::tuple{Field{"startlevelnewversion", &VersionRemoteConfig::startlevelnewversion}.AtLeast(1),
                 Field{"isResetThemeLoop", &VersionRemoteConfig::isResetThemeLoop}};
};

/// The order of the board's themes, and how many levels each lasts.
struct GameThemeRemoteConfig {
  std::vector<int> themeOrder;
  int levelGap = 0;

  static constexpr auto Fields = std::tuple{Field{"themeOrder", &GameThemeRemoteConfig::themeOrder},
                                            Field{"levelGap", &GameThemeRemoteConfig::levelGap}};
};

/// One revive of a level.
struct ReviveConfigData {
  ReviveType coinReviveType = ReviveType::AddCapacity;
  ReviveType adsReviveType = ReviveType::AddCapacity;
  int price = 0;
  int value = 0;

  static constexpr auto Fields = std::tuple{Field{"coinReviveType", &ReviveConfigData::coinReviveType},
                                            Field{"adsReviveType", &ReviveConfigData::adsReviveType},
                                            Field{"price", &ReviveConfigData::price}.AtLeast(0),
                                            Field{"value", &ReviveConfigData::value}.AtLeast(0)};
};

struct ReviveRemoteConfig {
  std::vector<ReviveConfigData> reviveConfigDatas;
  int pricePerLevelUpStream = 0;

  static constexpr auto Fields =
      std::tuple{Field{"reviveConfigDatas", &ReviveRemoteConfig::reviveConfigDatas},
                 Field{"pricePerLevelUpStream", &ReviveRemoteConfig::pricePerLevelUpStream}.AtLeast(0)};
};

/// The levels in which a short form of the win flow applies.
struct UIWinFlowConfig {
  int levelStart = 0;
  int levelEnd = 0;
  bool isTrigger = false;

  static constexpr auto Fields =
      std::tuple{Field{"levelStart", &UIWinFlowConfig::levelStart}, Field{"levelEnd", &UIWinFlowConfig::levelEnd},
                 Field{"isTrigger", &UIWinFlowConfig::isTrigger}};
};

struct UIGameFlowRemoteConfig {
  UIWinFlowConfig uIWinFlowConfig;
  UIWinFlowConfig instanceWinFlowConfig;

  static constexpr auto Fields =
      std::tuple{Field{"uIWinFlowConfig", &UIGameFlowRemoteConfig::uIWinFlowConfig},
                 Field{"instanceWinFlowConfig", &UIGameFlowRemoteConfig::instanceWinFlowConfig}};
};

/// The first level that is replayed once the designed ones have run out.
struct LoopLevelRemoteConfig {
  int levelstart = 0;

  static constexpr auto Fields = std::tuple{Field{"levelstart", &LoopLevelRemoteConfig::levelstart}};
};

struct CurrencyRemoteConfig {
  int winCoin = 0;

  static constexpr auto Fields = std::tuple{Field{"winCoin", &CurrencyRemoteConfig::winCoin}.AtLeast(0)};
};

/// The offer of more capacity on the path's counter.
struct PathCounterRemoteConfig {
  int unlockLevel = 0;
  int buyQuantity = 0;
  int price = 0;
  bool bounceOnWarning = false;

  static constexpr auto Fields = std::tuple{Field{"unlockLevel", &PathCounterRemoteConfig::unlockLevel},
                                            Field{"buyQuantity", &PathCounterRemoteConfig::buyQuantity}.AtLeast(0),
                                            Field{"price", &PathCounterRemoteConfig::price}.AtLeast(0),
                                            Field{"bounceOnWarning", &PathCounterRemoteConfig::bounceOnWarning}};
};

}  // namespace zv
