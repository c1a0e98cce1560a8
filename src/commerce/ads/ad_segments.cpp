/*
 * Decides which ad segments the player joins. `EvaluateSegments` collects the player's figures
 * once, tests each configured segment that is still open to the player, reports the outcome and
 * stores the new memberships in the ads repository. Stored ids are skipped on later calls, so a
 * join is not reported again while it stays stored.
 */
#include "commerce/ads/ad_segments.h"

#include "analytics/firebase_tracker.h"
#include "analytics/tracking/tracking_data_repository.h"
#include "campaign/level/campaign_data_repository.h"
#include "commerce/ads/ads_data_repository.h"
#include "engine/base/log.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/records/segment_ads_remote_config.h"

namespace zv {
namespace {

// Writes the same event to the local log and to Firebase.
void Report(const SegmentEvaluatedEvent& event) {
  Log::Info(fmt::format("[Ads] Segment {} evaluated: joined={}, reason={}, level={}, iap={}, ads={}, eCPM=${:.2f}",
                        event.segmentId, event.isJoined ? "True" : "False", event.reason, event.level, event.iapCount,
                        event.adCount, event.ecpm));
  FirebaseTracker::LogSegmentEvaluated(event);
}

}  // namespace

void EvaluateSegments(bool isNewRewardedAd) {
  AdsDataRepository& ads = PlayerDataContext::AdsRepo();
  const int level = PlayerDataContext::CampaignData().CurrentLevel();
  const int iapCount = PlayerDataContext::TrackingData().GetIapCount();
  const RewardedAdHistory history = ads.RewardedAdHistory();
  const double hours = (TimeService::CurrentTime() - ads.FirstPlayTime()).TotalHours();

  for (const SegmentConfig& segment : MFirebaseRemoteConfig::SegmentAdsRemoteConfig().segments) {
    const std::string id = segment.id.value_or("");
    // Passes over segments that have no id to store, are already joined or are outside their
    // duration; these are not reported either.
    if (id.empty() || ads.IsInSegment(id) || !segment.IsInDuration(hours)) continue;

    std::optional<int> group = segment.TryGetMatchedGroup(level, iapCount, history);
    const bool isJoined = group.has_value();
    // After a new rewarded ad, a segment that did not match may still be worth reporting for its
    // eCPM. Such a report has `joined` false and an empty reason, and adds no membership.
    if (!isJoined && isNewRewardedAd) group = segment.TryGetEcpmUpdatedGroup(history);
    // Neither a match nor an eCPM update, so there is nothing to report.
    if (!group) continue;

    // The figures are those of the group picked above, since each group has its own stats.
    const RewardedStats stats = segment.GetRewardedStats(*group, history);
    Report({.segmentId = id,
            .isJoined = isJoined,
            .reason = isJoined ? segment.anyOf.at(*group).GetReason() : "",
            .level = level,
            .iapCount = iapCount,
            .adCount = stats.adCount,
            .ecpm = stats.ecpm});
    if (isJoined) ads.AddSegment(id);
  }
}

}  // namespace zv
