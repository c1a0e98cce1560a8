// The events of levels, boosters, tutorials, resources and the adventure road.

#include "analytics/analytics_event.h"
#include "analytics/firebase_tracker.h"
#include "core/log/log_helper.h"

namespace zv {

namespace {

/// The five parameters with which every resource event starts.
AnalyticsEvent ResourceChange(std::string_view name, const ResourceEvent& change) {
  // The type goes out as its underlying number, not its name, so renumbering `ResourceType` would
  // change the meaning of the reports. The event is returned unsent, which lets the callers add
  // their own parameters before they queue it.
  return AnalyticsEvent(name, {{"item_category", std::to_underlying(change.resourceType)},
                               {"item_id", change.resourceId},
                               {"source", change.source},
                               {"source_id", change.sourceId},
                               {"value", change.value}});
}

// Shared by `LogResource` and `LogSpendResource`. The event name alone tells earning from
// spending, as `value` is passed on without a change of sign.
void QueueEarnOrSpend(std::string_view name, const ResourceEvent& change) {
  AnalyticsEvent event = ResourceChange(name, change);
  // The balance is the amount after the change, so the caller has to fill it in with the new
  // amount, not the old one.
  event.Add({{"value_balance", change.remainingValue}});
  if (!change.placement.empty()) event.Add({{"placement", change.placement}});
  event.Queue();
}

}  // namespace

// `attemptCount` goes out as `attempt`, the key that `LogLevelEnd` uses too, so a start and its
// end can be matched by level and attempt.
void FirebaseTracker::LogLevelStart(int levelId, int levelIndex, uint32_t levelVersion, int attemptCount) {
  AnalyticsEvent(
      "level_start",
      {{"level_id", levelId}, {"level_index", levelIndex}, {"level_version", levelVersion}, {"attempt", attemptCount}})
      .Queue();
}

void FirebaseTracker::LogLevelEnd(const LevelEndEvent& event) {
  AnalyticsEvent end("level_end");
  // Names each parameter after the underlying number of the booster: a type with the value 3, used
  // 2 times, gives `booster_3` = 2. A booster that isn't in the map is absent from the event, not
  // 0, and an empty map adds nothing.
  for (const auto& [type, uses] : event.boostersUsed) {
    end.Add({{fmt::format("booster_{0}", std::to_underlying(type)), uses}});
  }
  // The cast drops the fraction of the seconds, so 61.9 is sent as 61. The status goes out as its
  // underlying number.
  end.Add({{"level_id", event.levelId},
           {"level_index", event.levelIndex},
           {"level_version", event.levelVersion},
           {"status", std::to_underlying(event.status)},
           {"playtime", static_cast<int>(event.playTime)},
           {"revive", event.reviveTime},
           {"attempt", event.attemptCount},
           {"unsolved_items", event.unsolvedItem},
           {"total_items", event.totalItems},
           {"move", event.move}});
  end.Queue();
}

// The event takes the booster and its status as underlying numbers, while the log call gets the
// enum values themselves, so the two may not read alike.
void FirebaseTracker::LogBoosterClick(BoosterType boosterId, BoosterStatus boosterStatus,
                                      std::string_view levelTracking, BoosterClickSource placement) {
  LogHelper::LogWarningFormat("LogBoosterClick: boosterId: {0}, boosterStatus: {1}, levelTracking: {2}, placement: {3}",
                              boosterId, boosterStatus, levelTracking, placement);
  AnalyticsEvent("booster_click", {{"booster_id", std::to_underlying(boosterId)},
                                   {"status", std::to_underlying(boosterStatus)},
                                   {"level", levelTracking},
                                   {"placement", placement}})
      .Queue();
}

// `status` is a `bool` here, whereas `LogBoosterClick` sends the number of a `BoosterStatus` under
// the same key, so read that key together with the event name. The level also comes before the
// status in this argument list.
void FirebaseTracker::LogBoosterClickedCoin(BoosterType boosterId, std::string_view levelTracking, bool status,
                                            BoosterClickSource placement) {
  LogHelper::LogWarningFormat("LogBoosterClickedCoin: boosterId: {0}, levelTracking: {1}, status: {2}, placement: {3}",
                              boosterId, levelTracking, status, placement);
  AnalyticsEvent("booster_clicked_coin", {{"booster_id", std::to_underlying(boosterId)},
                                          {"level", levelTracking},
                                          {"status", status},
                                          {"placement", placement}})
      .Queue();
}

// Goes out at once, unlike the other two booster events, which wait in the queue.
void FirebaseTracker::LogBoosterClickedAd(BoosterType boosterId, std::string_view levelTracking,
                                          BoosterClickSource placement) {
  LogHelper::LogWarningFormat("LogBoosterClickedAd: boosterId: {0}, levelTracking: {1}, placement: {2}", boosterId,
                              levelTracking, placement);
  AnalyticsEvent("booster_clicked_ad",
                 {{"booster_id", std::to_underlying(boosterId)}, {"level", levelTracking}, {"placement", placement}})
      .SendAtOnce();
}

// The number is sent as text, so a report has to convert it before sorting: as text, 10 comes
// before 9. The status and the type are free text, and nothing here checks their spelling.
void FirebaseTracker::LogTutorial(std::string_view tutorialStatus, TutorialType tutorialName,
                                  std::string_view tutorialType, int tutorialNumber) {
  LogHelper::LogWarningFormat("LogTutorial status: {0}, name: {1}, type: {2}, number: {3}", tutorialStatus,
                              tutorialName, tutorialType, tutorialNumber);
  AnalyticsEvent("tutorial", {{"tutorial_status", tutorialStatus},
                              {"tutorial_name", tutorialName},
                              {"tutorial_type", tutorialType},
                              {"tutorial_number", std::to_string(tutorialNumber)}})
      .Queue();
}

// Reports earning only, in spite of the general name; spending and buying have methods of their
// own.
void FirebaseTracker::LogResource(const ResourceEvent& event) {
  LogHelper::LogWarningFormat(
      "LogResource: event: {0}, resourceType: {1}, resourceId: {2}, source: {3}, sourceId: {4}, value: {5}, "
      "remainingValue: {6}, placement: {7}",
      "earn_resource", event.resourceType, event.resourceId, event.source, event.sourceId, event.value,
      event.remainingValue, event.placement);
  QueueEarnOrSpend("earn_resource", event);
}

// Doesn't go through `QueueEarnOrSpend`, as it adds `source_detail` and sends no `placement`, so a
// placement set in the struct is ignored. It writes no log line either.
void FirebaseTracker::LogBuyResource(const ResourceEvent& event, std::string_view sourceDetail) {
  AnalyticsEvent purchase = ResourceChange("buy_resource", event);
  purchase.Add({{"source_detail", sourceDetail}, {"value_balance", event.remainingValue}});
  purchase.Queue();
}

// Sends the same parameters as `LogResource`, so earning and spending can be compared key by key.
void FirebaseTracker::LogSpendResource(const ResourceEvent& event) {
  LogHelper::LogWarningFormat(
      "LogSpendResource: resourceType: {0}, resourceId: {1}, source: {2}, sourceId: {3}, value: {4}, remainingValue: "
      "{5}, placement: {6}",
      event.resourceType, event.resourceId, event.source, event.sourceId, event.value, event.remainingValue,
      event.placement);
  QueueEarnOrSpend("spend_resource", event);
}

// `levelRequired` is a number, but `level` is a text that the caller has already formatted, so the
// two can't be compared directly.
void FirebaseTracker::LogAdventureUnlocked(const AdventureUnlockedEvent& event) {
  LogHelper::LogWarningFormat(
      "[Adventure] LogAdventureUnlocked nodeId: {0}, nodeType: {1}, levelRequired: {2}, level: {3}, isCatchUp: {4}",
      event.nodeId, event.nodeType, event.levelRequired, event.level, event.isCatchUp);
  AnalyticsEvent("adventure_unlocked", {{"node_id", event.nodeId},
                                        {"node_type", event.nodeType},
                                        {"level_required", event.levelRequired},
                                        {"level", event.level},
                                        {"is_catch_up", event.isCatchUp}})
      .Queue();
}

// `claim_batch` is the size of the whole batch, so adding it up over events overcounts when each
// node sends its own: three events with 3 make 9, not 3.
void FirebaseTracker::LogAdventureRewardClaimed(const AdventureRewardClaimedEvent& event) {
  LogHelper::LogWarningFormat(
      "[Adventure] LogAdventureRewardClaimed nodeId: {0}, nodeType: {1}, levelRequired: {2}, level: {3}, reward: {4}, "
      "claimBatch: {5}, source: {6}",
      event.nodeId, event.nodeType, event.levelRequired, event.level, event.reward, event.claimBatch, event.source);
  AnalyticsEvent("adventure_reward_claimed", {{"node_id", event.nodeId},
                                              {"node_type", event.nodeType},
                                              {"level_required", event.levelRequired},
                                              {"level", event.level},
                                              {"reward", event.reward},
                                              {"claim_batch", event.claimBatch},
                                              {"source", event.source}})
      .Queue();
}

// Sends the old and the new background in one event, so a switch can be read without looking up
// the one before. The caller has to note the old background before switching; left out, it is
// reported as `none`.
void FirebaseTracker::LogAdventureBackgroundSelected(const AdventureBackgroundSelectedEvent& event) {
  LogHelper::LogWarningFormat(
      "[Adventure] LogAdventureBackgroundSelected background: {0}, previousBackground: {1}, nodeId: {2}, action: {3}, "
      "isFirstUse: {4}, level: {5}",
      event.background, event.previousBackground, event.nodeId, event.action, event.isFirstUse, event.level);
  AnalyticsEvent("adventure_background_selected", {{"background", event.background},
                                                   {"previous_background", event.previousBackground},
                                                   {"node_id", event.nodeId},
                                                   {"action", event.action},
                                                   {"is_first_use", event.isFirstUse},
                                                   {"level", event.level}})
      .Queue();
}

}  // namespace zv
