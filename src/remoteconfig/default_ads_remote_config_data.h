/*
 * A plain record that joins the targeting table to the segment table and names, in Fields, the
 * member that each serialized entry fills.
 */
#pragma once

#include <string_view>

#include "remoteconfig/records/ads_remote_config.h"
#include "remoteconfig/records/segment_ads_remote_config.h"

namespace zv {

/// The packaged copy of the two ad tables.
struct DefaultAdsRemoteConfigData {
  // Serves a player to whom the remote table gives no settings.
  AdsRemoteConfigData adsRemoteConfigData;
  SegmentAdsRemoteConfig segmentAdsRemoteConfig;

  static constexpr std::string_view kAssetKey = "MFirebase.MRemoteConfig.Config.DefaultAdsRemoteConfigData";

  static constexpr auto Fields =
      std::tuple{Field{"adsRemoteConfigData", &DefaultAdsRemoteConfigData::adsRemoteConfigData},
                 Field{"segmentAdsRemoteConfig", &DefaultAdsRemoteConfigData::segmentAdsRemoteConfig}};
};

}  // namespace zv
