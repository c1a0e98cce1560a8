// The events of the win streak, the season pass, the races, the balloon rise and the Halloween board.

#include "analytics/analytics_event.h"
#include "analytics/firebase_tracker.h"
#include "core/log/log_helper.h"

namespace zv {

namespace {

/// The misspelt name is the one that the reports are built on.
EventParam InstanceDate(DateTime startTime) { return {"event_instace_date", startTime.Format("yyyy-MM-dd HH:mm:ss")}; }

}  // namespace

// One event name covers both ends of the win streak; `action` is `start` or `end`. The start time
// goes out as text to the second, without a time zone, so the events of one run match only if the
// callers pass the same `startTime` each time.
void FirebaseTracker::LogWinStreakEventStartEnd(bool isStart, DateTime startTime, int totalPoints, int level) {
  AnalyticsEvent("winstreak_event_stat", {{"action", isStart ? "start" : "end"},
                                          InstanceDate(startTime),
                                          {"total_point_earned", totalPoints},
                                          {"level", level}})
      .Queue();
}

// Carries the same date parameter as the start and end events, which ties a claim to one run of
// the win streak.
void FirebaseTracker::LogWinStreakRewardClaimed(int mileStone, DateTime startTime) {
  AnalyticsEvent("winstreak_reward_claimed", {{"milestone_id", mileStone}, InstanceDate(startTime)}).Queue();
}

// The level goes out as text under `level_id`, whereas the start and end events send a number
// under `level`, so a query over both has to convert. Four `int` arguments stand in a row here,
// and a swap compiles unnoticed.
void FirebaseTracker::LogWinStreakPointGained(int currentStreak, int point, int totalPoint, int level) {
  LogHelper::LogWarningFormat("LogWinStreakPointGained currentStreak: {0}, point: {1}, totalPoint: {2}, level: {3}",
                              currentStreak, point, totalPoint, level);
  AnalyticsEvent("winstreak_point_gained", {{"current_streak", currentStreak},
                                            {"points_gained", point},
                                            {"current_total_points", totalPoint},
                                            {"level_id", std::to_string(level)}})
      .Queue();
}

// Built in steps because one parameter is optional. The order becomes `action`, `source`,
// `battle_pass_level`, or the same without `source`.
void FirebaseTracker::LogBattlePassEvent(BattlePassAction action, int level, ProductPosition source) {
  AnalyticsEvent event("battle_pass", {{"action", action}});
  // `ProductPosition::none` stands for no source to report, so the key is left out instead of
  // being sent as `none`.
  if (source != ProductPosition::none) event.Add({{"source", source}});
  event.Add({{"battle_pass_level", level}});
  event.Queue();
}

// The boat race events use the bare prefix `race_event_`, while those of the sky race start with
// `skyrace_event_`. Only the log lines carry the `[BoatRace]` tag, so look for the bare prefix in
// the reports.
void FirebaseTracker::LogBoatRaceEventStart(int eventIndex) {
  LogHelper::LogWarningFormat("[BoatRace] LogBoatRaceEventStart eventIndex: {0}", eventIndex);
  AnalyticsEvent("race_event_start", {{"event_index", eventIndex}}).Queue();
}

// `total_play_time` goes into the event but not into the log line, so the log alone can't confirm
// what was sent for it.
void FirebaseTracker::LogBoatRaceEventEnd(const BoatRaceEndEvent& event) {
  // The numbers in the placeholders pick the arguments by position, counted from 0, so a field
  // added to the text needs its argument at the matching place in the list.
  LogHelper::LogWarningFormat(
      "[BoatRace] LogBoatRaceEventEnd eventIndex: {0}, stageId: {1}, userStatus: {2}, progression: {3}",
      event.eventIndex, event.stageId, event.userStatus, event.progression);
  AnalyticsEvent("race_event_end", {{"event_index", event.eventIndex},
                                    {"stage_id", event.stageId},
                                    {"user_status", event.userStatus},
                                    {"progression", event.progression},
                                    {"total_play_time", event.totalPlayTime}})
      .Queue();
}

// Reports a single stage with its finish time and rank, where `LogBoatRaceEventEnd` sends the user
// status and the total play time instead.
void FirebaseTracker::LogBoatRaceEventStageEnd(const BoatRaceStageEndEvent& event) {
  LogHelper::LogWarningFormat(
      "[BoatRace] LogBoatRaceEventStageEnd eventIndex: {0}, stageId: {1}, progression: {2}, finishTime: {3}, rank: {4}",
      event.eventIndex, event.stageId, event.progression, event.finishTime, event.rank);
  AnalyticsEvent("race_event_stage_end", {{"event_index", event.eventIndex},
                                          {"stage_id", event.stageId},
                                          {"progression", event.progression},
                                          {"finish_time", event.finishTime},
                                          {"rank", event.rank}})
      .Queue();
}

// Carries nothing but the event index, so it can't say which popup was meant;
// `LogSkyRaceEventPopup` adds a `popup_name` for that.
void FirebaseTracker::LogBoatRaceEventPopup(int eventIndex) {
  LogHelper::LogWarningFormat("[BoatRace] LogBoatRaceEventPopup eventIndex: {0}", eventIndex);
  AnalyticsEvent("race_event_popup", {{"event_index", eventIndex}}).Queue();
}

// `event_index` is the key shared by the sky race events, so pass the same index to each of them,
// or they can't be joined.
void FirebaseTracker::LogSkyRaceEventStart(int eventIndex) {
  LogHelper::LogWarningFormat("[SkyRace] LogSkyRaceEventStart eventIndex: {0}", eventIndex);
  AnalyticsEvent("skyrace_event_start", {{"event_index", eventIndex}}).Queue();
}

// Holds the counts and the rank under the same keys as `LogSkyRaceEventUpdate`, plus
// `user_status`, so the final figures can be compared with the earlier updates key by key.
void FirebaseTracker::LogSkyRaceEventEnd(const SkyRaceEndEvent& event) {
  LogHelper::LogWarningFormat(
      "[SkyRace] LogSkyRaceEventEnd eventIndex: {0}, userStatus: {1}, levelCountPlay: {2}, levelCountWin: {3}, rankId: "
      "{4}",
      event.eventIndex, event.userStatus, event.levelCountPlay, event.levelCountWin, event.rankId);
  AnalyticsEvent("skyrace_event_end", {{"event_index", event.eventIndex},
                                       {"user_status", event.userStatus},
                                       {"level_count_play", event.levelCountPlay},
                                       {"level_count_win", event.levelCountWin},
                                       {"rank_id", event.rankId}})
      .Queue();
}

// Takes four plain `int` arguments instead of a struct, so a swap of plays, wins or rank compiles
// and lands under the wrong key.
void FirebaseTracker::LogSkyRaceEventUpdate(int eventIndex, int levelCountPlay, int levelCountWin, int rankId) {
  LogHelper::LogWarningFormat(
      "[SkyRace] LogSkyRaceEventUpdate eventIndex: {0}, levelCountPlay: {1}, levelCountWin: {2}, rankId: {3}",
      eventIndex, levelCountPlay, levelCountWin, rankId);
  AnalyticsEvent("skyrace_event_update", {{"event_index", eventIndex},
                                          {"level_count_play", levelCountPlay},
                                          {"level_count_win", levelCountWin},
                                          {"rank_id", rankId}})
      .Queue();
}

// `popupName` separates `banner`, `main` and `info` under one event name.
void FirebaseTracker::LogSkyRaceEventPopup(int eventIndex, EventPopupName popupName) {
  LogHelper::LogWarningFormat("[SkyRace] LogSkyRaceEventPopup eventIndex: {0}, popupName: {1}", eventIndex, popupName);
  AnalyticsEvent("skyrace_event_popup", {{"event_index", eventIndex}, {"popup_name", popupName}}).Queue();
}

// The index sent here also goes out with the milestone, save, reward and end events, which links
// them to this start.
void FirebaseTracker::LogRuziZazivaEventStart(int eventIndex) {
  LogHelper::LogWarningFormat("[RuziZaziva] LogRuziZazivaEventStart eventIndex: {0}", eventIndex);
  AnalyticsEvent("ruzizaziva_event_start", {{"event_index", eventIndex}}).Queue();
}

// `end_type` holds `event_end` or `complete`, so one event name serves both ways of ending. A
// caller that leaves the field out reports `event_end`, the default of the struct.
void FirebaseTracker::LogRuziZazivaEventEnd(const RuziZazivaEndEvent& event) {
  LogHelper::LogWarningFormat(
      "[RuziZaziva] LogRuziZazivaEventEnd eventIndex: {0}, endType: {1}, milestoneId: {2}, milestoneValue: {3}, "
      "progression: {4}, boosterUsed: {5}",
      event.eventIndex, event.endType, event.milestoneId, event.milestoneValue, event.progression, event.boosterUsed);
  AnalyticsEvent("ruzizaziva_event_end", {{"event_index", event.eventIndex},
                                          {"end_type", event.endType},
                                          {"milestone_id", event.milestoneId},
                                          {"milestone_value", event.milestoneValue},
                                          {"progression", event.progression},
                                          {"booster_used", event.boosterUsed}})
      .Queue();
}

// Carries `milestone_value` and `milestone_value_previous` together, so the difference can be
// taken within one event: 7 and 4 give 3. The fields are plain `int` values that start at 0, and
// one left out is sent as 0.
void FirebaseTracker::LogRuziZazivaMilestoneUpdate(const RuziZazivaMilestoneEvent& event) {
  LogHelper::LogWarningFormat(
      "[RuziZaziva] LogRuziZazivaMilestoneUpdate eventIndex: {0}, milestoneValue: {1}, milestoneValuePrevious: {2}, "
      "milestoneId: {3}, milestoneValueCount: {4}, milestoneCount: {5}",
      event.eventIndex, event.milestoneValue, event.milestoneValuePrevious, event.milestoneId,
      event.milestoneValueCount, event.milestoneCount);
  AnalyticsEvent("ruzizaziva_milestone_update", {{"event_index", event.eventIndex},
                                                 {"milestone_value", event.milestoneValue},
                                                 {"milestone_value_previous", event.milestoneValuePrevious},
                                                 {"milestone_id", event.milestoneId},
                                                 {"milestone_value_count", event.milestoneValueCount},
                                                 {"milestone_count", event.milestoneCount}})
      .Queue();
}

// The value comes before the id, and both are `int`, so a swap compiles unnoticed. In the structs
// for the reward and the end the id comes first, which makes the mistake easy.
void FirebaseTracker::LogRuziZazivaMilestoneSave(int eventIndex, int milestoneValue, int milestoneId,
                                                 RuziZazivaSaveAction action) {
  LogHelper::LogWarningFormat(
      "[RuziZaziva] LogRuziZazivaMilestoneSave eventIndex: {0}, milestoneValue: {1}, milestoneId: {2}, action: {3}",
      eventIndex, milestoneValue, milestoneId, action);
  // `action` names the means of the save: `reward_ad`, `coin` or `revive_pack`.
  AnalyticsEvent("ruzizaziva_milestone_save", {{"event_index", eventIndex},
                                               {"milestone_value", milestoneValue},
                                               {"milestone_id", milestoneId},
                                               {"action", action}})
      .Queue();
}

// Type and amount are single fields, so one call reports one reward. A milestone that gives
// several needs a call for each, with the same milestone id.
void FirebaseTracker::LogRuziZazivaRewardClaimed(const RuziZazivaRewardEvent& event) {
  LogHelper::LogWarningFormat(
      "[RuziZaziva] LogRuziZazivaRewardClaimed eventIndex: {0}, rewardType: {1}, rewardAmount: {2}, milestoneId: {3}, "
      "milestoneValue: {4}",
      event.eventIndex, event.rewardType, event.rewardAmount, event.milestoneId, event.milestoneValue);
  AnalyticsEvent("ruzizaziva_reward_claimed", {{"event_index", event.eventIndex},
                                               {"reward_type", event.rewardType},
                                               {"reward_amount", event.rewardAmount},
                                               {"milestone_id", event.milestoneId},
                                               {"milestone_value", event.milestoneValue}})
      .Queue();
}

// The index is its only parameter, as with the boat race popup, so different popups of this event
// would look alike in the reports.
void FirebaseTracker::LogRuziZazivaEventPopup(int eventIndex) {
  LogHelper::LogWarningFormat("[RuziZaziva] LogRuziZazivaEventPopup eventIndex: {0}", eventIndex);
  AnalyticsEvent("ruzizaziva_event_popup", {{"event_index", eventIndex}}).Queue();
}

// The names in this group start with `candy_hunt_event_`, also where the method name has no
// `Event` in it, as in `LogCandyHuntStage`.
void FirebaseTracker::LogCandyHuntEventStart(int eventIndex) {
  LogHelper::LogWarningFormat("[CandyHunt] LogCandyHuntEventStart eventIndex: {0}", eventIndex);
  AnalyticsEvent("candy_hunt_event_start", {{"event_index", eventIndex}}).Queue();
}

// `value` and `balance` both come from the caller, and neither is worked out from the other here,
// so the caller has to keep them in step.
void FirebaseTracker::LogCandyHuntTokenEarn(const CandyHuntTokenEvent& event) {
  LogHelper::LogWarningFormat(
      "[CandyHunt] LogCandyHuntTokenEarn eventIndex: {0}, level: {1}, eventStage: {2}, value: {3}, balance: {4}",
      event.eventIndex, event.level, event.eventStage, event.value, event.balance);
  AnalyticsEvent("candy_hunt_event_token_earn", {{"event_index", event.eventIndex},
                                                 {"level", event.level},
                                                 {"event_stage", event.eventStage},
                                                 {"value", event.value},
                                                 {"balance", event.balance}})
      .Queue();
}

// The stage goes out under `event_stage`, the key that the token event uses too, so the two can be
// joined on it together with `event_index`.
void FirebaseTracker::LogCandyHuntStage(int eventIndex, int eventStage, int balance) {
  LogHelper::LogWarningFormat("[CandyHunt] LogCandyHuntStage eventIndex: {0}, eventStage: {1}, balance: {2}",
                              eventIndex, eventStage, balance);
  AnalyticsEvent("candy_hunt_event_stage",
                 {{"event_index", eventIndex}, {"event_stage", eventStage}, {"balance", balance}})
      .Queue();
}

// The stage goes out as `stage_id` here, but as `event_stage` in `LogCandyHuntStage`, so a query
// across the two has to map one key to the other.
void FirebaseTracker::LogCandyHuntChest(int eventIndex, int stageId, int balance) {
  LogHelper::LogWarningFormat("[CandyHunt] LogCandyHuntChest eventIndex: {0}, stageId: {1}, balance: {2}", eventIndex,
                              stageId, balance);
  AnalyticsEvent("candy_hunt_event_chest", {{"event_index", eventIndex}, {"stage_id", stageId}, {"balance", balance}})
      .Queue();
}

}  // namespace zv
