/*
 * Holds the local ads configuration as plain rows that carry their own field lists: ad unit ids,
 * the interstitial chain, and the rule for the remove-ads offer. Each Fields tuple pairs a name
 * with a member, so that generic code can go through a row without knowing its type. AdsConfigData
 * gathers the rows into three tables, and its accessors read the first row of a table, so
 * arrayConfig and removeAdsPopupConfigCsv need at least one.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/field.h"
#include "engine/values/enum.h"

namespace zv {

/// The last is named "default", which no enumerator can be.
enum class InterstitialAdTier : int { high, med, default_ };
// The names follow the enumerators' order, high as 0, med as 1 and default as 2, so a new tier
// belongs at the same place in both.
constexpr const char* EnumeratorList(InterstitialAdTier) { return "high, med, default"; }

struct AdsConfigCsv {
  std::string bannerAdUnitAndroid;
  std::string bannerAdUnitIos;
  std::string rewardedAdUnitAndroid;
  std::string rewardedAdUnitIos;

  static constexpr auto Fields = std::tuple{Field{"bannerAdUnitAndroid", &AdsConfigCsv::bannerAdUnitAndroid},
                                            Field{"bannerAdUnitIos", &AdsConfigCsv::bannerAdUnitIos},
                                            Field{"rewardedAdUnitAndroid", &AdsConfigCsv::rewardedAdUnitAndroid},
                                            Field{"rewardedAdUnitIos", &AdsConfigCsv::rewardedAdUnitIos}};
};

/// One unit of the interstitial chain.
struct AdsInterWaterfallCsv {
  InterstitialAdTier type = InterstitialAdTier::high;
  std::string adUnitAndroid;
  std::string adUnitIos;

  static constexpr auto Fields = std::tuple{Field{"type", &AdsInterWaterfallCsv::type},
                                            Field{"adUnitAndroid", &AdsInterWaterfallCsv::adUnitAndroid},
                                            Field{"adUnitIos", &AdsInterWaterfallCsv::adUnitIos}};
};

/// When the offer to remove ads comes ahead of an interstitial.
struct RemoveAdsPopupConfigCsv {
  // The offer starts at this very level: 10 lets it come at level 10, not at 9.
  int levelUnlock = 0;
  // Zero turns the offer off, because the day's count has to be below this.
  int dailyShowRemoveAdsMaxCount = 0;
  /// Which interstitials of the day, counted from 1.
  std::vector<int> showRemoveAdsBeforeInterCount;

  static constexpr auto Fields =
      std::tuple{Field{"levelUnlock", &RemoveAdsPopupConfigCsv::levelUnlock},
                 Field{"dailyShowRemoveAdsMaxCount", &RemoveAdsPopupConfigCsv::dailyShowRemoveAdsMaxCount},
                 Field{"showRemoveAdsBeforeInterCount", &RemoveAdsPopupConfigCsv::showRemoveAdsBeforeInterCount}};
};

/// The local ads configuration.
struct AdsConfigData {
  static constexpr std::string_view kAssetKey = "Ads.Model.DataCsv.AdsConfigData";

  std::vector<AdsConfigCsv> arrayConfig;
  std::vector<AdsInterWaterfallCsv> interWaterfallCsv;
  std::vector<RemoveAdsPopupConfigCsv> removeAdsPopupConfigCsv;

  // Throws std::out_of_range when the table is empty. The reference points into the row, so it
  // lasts only while the table is left unchanged.
  const std::string& BannerAdsId() const { return arrayConfig.at(0).bannerAdUnitAndroid; }
  const std::string& RewardAdsId() const { return arrayConfig.at(0).rewardedAdUnitAndroid; }
  const RemoveAdsPopupConfigCsv& RemoveAdsPopupConfig() const { return removeAdsPopupConfigCsv.at(0); }

  static constexpr auto Fields = std::tuple{Field{"arrayConfig", &AdsConfigData::arrayConfig},
                                            Field{"interWaterfallCsv", &AdsConfigData::interWaterfallCsv},
                                            Field{"removeAdsPopupConfigCsv", &AdsConfigData::removeAdsPopupConfigCsv}};
};

}  // namespace zv
