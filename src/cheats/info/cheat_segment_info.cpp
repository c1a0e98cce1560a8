/*
 * Writes a report on the ad segments into a single label. `Build` makes the card and keeps its
 * label, and `Refresh` composes the whole text anew from the ads repository and the remote config,
 * so it needs `_infoText` to be set. It runs on enable, and callers may run it again after
 * changing the data. The helpers above it each turn one part of that data into the value of a row.
 */
#include "cheats/info/cheat_segment_info.h"

#include "cheats/info/cheat_info_text.h"
#include "cheats/panel/cheat_form.h"
#include "commerce/ads/ads_data_repository.h"
#include "core/time/time_service.h"
#include "core/types/ad_constant.h"
#include "engine/values/text.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/records/segment_ads_remote_config.h"

namespace zv {
namespace {

// A segment without an id still takes its place in the list, as an empty entry between commas. The
// dash stands for a joined text that is empty.
std::string IdsOf(const SegmentAdsRemoteConfig& config) {
  std::vector<std::string> ids;
  ids.reserve(config.segments.size());
  for (const SegmentConfig& segment : config.segments) ids.push_back(segment.id.value_or(""));
  return CheatInfoText::OrDash(Join(ids, ", "));
}

std::string DescribeHistory(const RewardedAdHistory& history) {
  std::vector<std::string> ads;
  ads.reserve(static_cast<size_t>(history.Count()));
  for (int i = 0; i < history.Count(); ++i)
    ads.push_back(fmt::format("{0}@{1:.1f}h", history.GetRevenue(i), history.GetElapsedHours(i)));
  return fmt::format("{0}/{1} [{2}]", history.Count(), AdConstant::REWARDED_REVENUE_MAX_ADS, Join(ads, ", "));
}

// Any length below 1 hour, zero and negatives included, reads "unlimited". The second word comes
// from `IsInDuration`, so the row shows the same verdict that `EvaluateSegments` filters on.
std::string DescribeDuration(const SegmentConfig& segment, double hoursSinceFirstPlay) {
  const std::string length = segment.durationHours < 1 ? "unlimited" : fmt::format("{0}h", segment.durationHours);
  return fmt::format("{} {}", length, segment.IsInDuration(hoursSinceFirstPlay) ? "open" : "closed");
}

std::string DescribeEcpm(const SegmentConfig& segment, const RewardedAdHistory& history) {
  for (int group = 0; group < std::ssize(segment.anyOf); ++group) {
    if (segment.anyOf[group].rewardedEcpmRanges.empty()) continue;
    const RewardedStats stats = segment.GetRewardedStats(group, history);
    return fmt::format("${0:.2f} ({1} ad)", stats.ecpm, stats.adCount);
  }
  return "-";
}

}  // namespace

// The form can be a temporary, since it holds just a reference to the card; the label it returns
// lives on in the node tree.
void CheatSegmentInfo::Build() { _infoText = CheatForm(GetNode(), "Ad segments").Report(); }

void CheatSegmentInfo::Refresh() const {
  const AdsDataRepository& ads = PlayerDataContext::AdsRepo();
  const SegmentAdsRemoteConfig& config = MFirebaseRemoteConfig::SegmentAdsRemoteConfig();
  // History and hours are read once, so that all the segments below are described from the same
  // moment.
  const RewardedAdHistory history = ads.RewardedAdHistory();
  const double hours = (TimeService::CurrentTime() - ads.FirstPlayTime()).TotalHours();

  CheatInfoText text;
  text.AppendHeader("SEGMENT");
  text.AppendRow("user in segments", CheatInfoText::OrDash(Join(ads.SegmentIds(), ", ")));
  text.AppendRow("segments in config", IdsOf(config));
  text.AppendRow("remote override", IdsOf(MFirebaseRemoteConfig::RemoteSegments()));
  text.AppendRow("rewarded ads", DescribeHistory(history));
  text.AppendRow("since first play", fmt::format("{0:.1f}h", hours));
  for (const SegmentConfig& segment : config.segments) {
    const std::string id = segment.id.value_or("");
    text.AppendHeader(id);
    text.AppendRow("status", ads.IsInSegment(id) ? "JOINED" : "not joined");
    text.AppendRow("duration", DescribeDuration(segment, hours));
    text.AppendRow("eCPM", DescribeEcpm(segment, history));
  }
  text.SetText(*_infoText);
}

}  // namespace zv
