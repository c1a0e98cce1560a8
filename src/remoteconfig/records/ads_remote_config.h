/*
 * Describes ad settings and the rules that assign them to players. An AdsRemoteConfigData holds
 * ordered entries, each joining conditions to a full set of settings, and an AdsAudience carries
 * the facts about the player that the conditions test. Matching an audience gives one
 * AdsRemoteConfig, whose accessors and placement lookups the callers then read. The Fields tuples
 * give the serialized names.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/types/ad_placement.h"
#include "remoteconfig/records/range_condition.h"

namespace zv {

// Every member starts at zero or false, so a value-initialized record shows no banner.
struct AdConfigGamePlayData {
  bool isShowBanner = false;
  int levelShowBanner = 0;
  int interUnlockLevel = 0;
  int interstitialStartTimer = 0;
  int interstitialTimerInter = 0;
  int interstitialTimerRv = 0;
  int ChurnRisk = 0;
  int interFirstShowDay = 0;
  int interFirstShowMinHours = 0;

  static constexpr auto Fields =
      std::tuple{Field{"isShowBanner", &AdConfigGamePlayData::isShowBanner},
                 Field{"levelShowBanner", &AdConfigGamePlayData::levelShowBanner},
                 Field{"interUnlockLevel", &AdConfigGamePlayData::interUnlockLevel},
                 Field{"interstitialStartTimer", &AdConfigGamePlayData::interstitialStartTimer},
                 Field{"interstitialTimerInter", &AdConfigGamePlayData::interstitialTimerInter},
                 Field{"interstitialTimerRv", &AdConfigGamePlayData::interstitialTimerRv},
                 Field{"ChurnRisk", &AdConfigGamePlayData::ChurnRisk},
                 Field{"interFirstShowDay", &AdConfigGamePlayData::interFirstShowDay},
                 Field{"interFirstShowMinHours", &AdConfigGamePlayData::interFirstShowMinHours}};
};

// An entry starts with a limit of 0, which differs from having no entry: the lookup then gives -1.
struct AdRewardedLimitData {
  RewardedAdPlacement placement = RewardedAdPlacement::default_;
  int maxRewardedPerDay = 0;

  static constexpr auto Fields = std::tuple{Field{"placement", &AdRewardedLimitData::placement},
                                            Field{"maxRewardedPerDay", &AdRewardedLimitData::maxRewardedPerDay}};
};

// An entry starts inactive, whereas a placement without an entry counts as enabled. Listing a
// placement is therefore how it gets switched off.
struct AdInterstitialConfigData {
  InterstitialAdPlacement placement = InterstitialAdPlacement::win_inter;
  bool isActive = false;

  static constexpr auto Fields = std::tuple{Field{"placement", &AdInterstitialConfigData::placement},
                                            Field{"isActive", &AdInterstitialConfigData::isActive}};
};

/// The ad settings of one player.
struct AdsRemoteConfig {
  AdConfigGamePlayData adGamePlayData;
  // Both lists are searched from the front, so if a placement occurs twice, the first entry
  // decides.
  std::vector<AdRewardedLimitData> adsRewardedLimitData;
  std::vector<AdInterstitialConfigData> adsInterstitialConfigData;

  bool IsShowBanner() const { return adGamePlayData.isShowBanner; }
  int LevelShowBanner() const { return adGamePlayData.levelShowBanner; }
  int InterUnlockLevel() const { return adGamePlayData.interUnlockLevel; }
  int InterstitialStartTimer() const { return adGamePlayData.interstitialStartTimer; }
  int InterstitialTimerInterval() const { return adGamePlayData.interstitialTimerInter; }
  int InterstitialTimerRv() const { return adGamePlayData.interstitialTimerRv; }
  int ChurnRisk() const { return adGamePlayData.ChurnRisk; }
  int InterFirstShowDay() const { return adGamePlayData.interFirstShowDay; }
  int InterFirstShowMinHours() const { return adGamePlayData.interFirstShowMinHours; }
  /// True for a placement that is not listed.
  bool IsEnableInterstialAd(InterstitialAdPlacement placement) const;
  /// -1 for a placement that is not listed.
  int GetLimitWatchAdRewarded(RewardedAdPlacement placement) const;

  static constexpr auto Fields =
      std::tuple{Field{"adGamePlayData", &AdsRemoteConfig::adGamePlayData},
                 Field{"adsRewardedLimitData", &AdsRemoteConfig::adsRewardedLimitData},
                 Field{"adsInterstitialConfigData", &AdsRemoteConfig::adsInterstitialConfigData}};
};

/// What the choice of a player's ad settings depends on.
struct AdsAudience {
  int level = 0;
  // Tested directly only by entries without iapLevelRanges; the others count iapPurchaseLevels
  // instead.
  int iapCount = 0;
  /// The campaign level at each purchase.
  std::span<const int> iapPurchaseLevels;
  // The spans do not own their elements, so the arrays behind them must outlive the matching.
  std::span<const std::string> segmentIds;
};

/// Ad settings, and the players whom they are for.
struct AdsConfigEntry {
  // The level, purchase and segment conditions must hold together. An entry for segment "x" whose
  // level ranges allow 1 to 10 refuses a player of that segment at level 11.
  std::vector<RangeCondition> levelRanges;
  std::vector<RangeCondition> iapCountRanges;
  AdsRemoteConfig config;
  /// When set, only the purchases made at these levels are counted.
  std::vector<RangeCondition> iapLevelRanges;
  /// Empty: any player.
  std::string segment;

  bool IsMatch(const AdsAudience& player) const;
  int GetCountedIap(int iapCount, std::span<const int> iapPurchaseLevels) const;

  static constexpr auto Fields =
      std::tuple{Field{"levelRanges", &AdsConfigEntry::levelRanges},
                 Field{"iapCountRanges", &AdsConfigEntry::iapCountRanges}, Field{"config", &AdsConfigEntry::config},
                 Field{"iapLevelRanges", &AdsConfigEntry::iapLevelRanges}, Field{"segment", &AdsConfigEntry::segment}};
};

/// The targeting table, in which the first row that matches wins.
struct AdsRemoteConfigData {
  // Order carries meaning: an entry that accepts everyone hides all those after it, so narrower
  // entries belong in front.
  std::vector<AdsConfigEntry> configs;
  // Governs TryGetConfig alone. When the packaged table is the last resort, its fallbackConfig is
  // used without asking this flag.
  bool useFallbackConfig = false;
  AdsRemoteConfig fallbackConfig;

  std::optional<int> TryGetMatchedIndex(const AdsAudience& player) const;
  /// That row's settings, else the fallback if it is in use, else null.
  const AdsRemoteConfig* TryGetConfig(const AdsAudience& player) const;

  static constexpr auto Fields = std::tuple{Field{"configs", &AdsRemoteConfigData::configs},
                                            Field{"useFallbackConfig", &AdsRemoteConfigData::useFallbackConfig},
                                            Field{"fallbackConfig", &AdsRemoteConfigData::fallbackConfig}};
};

}  // namespace zv
