/*
 * Turns level results into a climb over milestones, and pays, shows and reports what the climb
 * earns. Progress lives in the repository, which `Data()` reads and `Repository()` changes; the
 * class itself holds just the table of steps and rewards. A win passes through `OnWin` and
 * `Climb`, a loss through `OnLose`, and both report the height before and after. None of this
 * counts until `EnterEvent` has marked the season as started. The lobby and the event screen have
 * separate snapshots, compared with the live progress to tell what is still to be shown.
 */
#include "events/balloon_rise/balloon_rise_service.h"

#include "analytics/applovin_tracker.h"
#include "analytics/firebase_tracker.h"
#include "campaign/boosters/booster_messages.h"
#include "campaign/level/campaign_messages.h"
#include "campaign/level/campaign_service.h"
#include "campaign/resources/resource_service.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "events/balloon_rise/balloon_rise_data_repository.h"
#include "events/balloon_rise/balloon_rise_messages.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_param.h"

namespace zv {
namespace {

using Rewards = std::vector<ResourceItem>;

BalloonRiseDataRepository& Repository() { return PlayerDataContext::BalloonRiseData(); }
const PlayerBalloonRiseCollection& Data() { return Repository().PlayerData(); }

// The event index and milestone tag the payout, so milestone 2 of event 4 gives "4_2"; a chest
// carried over must therefore come with its own season's index.
void Grant(const Rewards& rewards, int eventIndex, int milestone, int milestoneValue) {
  if (rewards.empty()) return;
  ResourceService::AddAll(rewards, "balloon_rise", fmt::format("{0}_{1}", eventIndex, milestone));
  for (const ResourceItem& reward : rewards) {
    FirebaseTracker::LogRuziZazivaRewardClaimed({.eventIndex = eventIndex,
                                                 .rewardType = reward.GetKeyCheckSame(),
                                                 .rewardAmount = reward.Quantity,
                                                 .milestoneId = milestone,
                                                 .milestoneValue = milestoneValue});
  }
}

void Append(Rewards& collected, const Rewards& more) { collected.insert(collected.end(), more.begin(), more.end()); }

}  // namespace

void BalloonRiseService::LoadData() {
  const auto remote = MFirebaseRemoteConfig::TryGetRemoteData<BalloonRiseRemoteData>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::BALLOON_RISE_REMOTE_CONFIG));
  _config = remote ? *remote : ConfigService::Get<BalloonRiseConfigData>().ToRemoteData();
  LogHelper::Log(remote ? "Load Balloon Rise Remote Config" : "Load Balloon Rise Local Config");
}

IEventDataRepository& BalloonRiseService::EventData() const { return Repository(); }

void BalloonRiseService::RegisterEvent() {
  ScheduleEventService::RegisterEvent();
  WorldMessenger::Sub<StartLevelMessage>(this, &BalloonRiseService::HandleStartLevel);
  WorldMessenger::Sub<BoosterUsedMessage>(this, &BalloonRiseService::HandleBoosterUsed);
}

void BalloonRiseService::HandleStartLevel() {
  if (IsEventInProgress()) Repository().IncrementLevelCountPlay();
}

void BalloonRiseService::HandleBoosterUsed() {
  if (IsEventInProgress()) Repository().AddBoosterUsed();
}

void BalloonRiseService::OnEndEventLastSeason() {
  // The report reads the season's index, height and counters from the saved data, so it goes out
  // before the repository closes that season.
  TrackEventEnd(RuziZazivaEndType::event_end);
  Repository().EndLastEvent();
}

void BalloonRiseService::OnNewSeasonEventStarted(bool) {
  LogHelper::Log("Balloon Rise Start Event");
  WorldMessenger::Pub<StartBalloonRiseEventMessage>();
}

void BalloonRiseService::OnEventEnded() {
  TrackEventEnd(RuziZazivaEndType::event_end);
  WorldMessenger::Pub<EndBalloonRiseEventMessage>();
}

void BalloonRiseService::EnterEvent() {
  if (Data().EventStarted) return;
  Repository().SetEventStarted();
  FirebaseTracker::LogRuziZazivaEventStart(Data().EventIndex);
  LogHelper::Log("[Event Balloon Rise]: Player entered event");
}

bool BalloonRiseService::IsEventInProgress() const { return IsOpenEvent() && Data().EventStarted; }

// A level that ends without a win costs the streak only if the player has acted in it, so leaving
// an untouched level keeps the height.
void BalloonRiseService::HandleResultAfterEndLevel(EndGameStatus status) {
  if (!IsEventInProgress()) return;
  if (status == EndGameStatus::WIN) {
    OnWin();
  } else if (PlayerService::CampaignService().HasPlayerActedThisLevel()) {
    OnLose();
  }
}

void BalloonRiseService::OnWin() {
  if (IsAtMaxMilestone()) return;
  // Read before the climb, since the gain is a difference of heights. It can be less than the
  // multiplier, when the last milestone cuts the climb short.
  const int previous = CurrentValue();
  Climb(PlayerService::CampaignService().GetWinRewardMultiplier(ResourceType::balloon_rise_token), true);
  ApplovinTracker::LogVirtualResourceTransaction(ResourceType::balloon_rise_token, 0, CurrentValue() - previous);

  // Reaching a milestone has counted the new start from zero already.
  const int streak = CurrentWinStreak();
  TrackMilestoneUpdate(previous, streak > 0 ? Repository().AddValueTouch(streak) : Repository().MilestoneTouchCount());
  if (IsAtMaxMilestone()) TrackEventEnd(RuziZazivaEndType::complete);
}

// Drops the steps since the last milestone: with 3 and 5 steps to the first two, a loss at
// milestone 2 and streak 4 goes from 12 to 8. At streak 0 nothing is written or reported.
void BalloonRiseService::OnLose() {
  if (CurrentWinStreak() == 0) return;
  const int previous = CurrentValue();
  Repository().ResetWinStreak();
  TrackMilestoneUpdate(previous, Repository().AddValueTouch(0));
}

// Goes step by step so that a multiplied win can cross a node and carry the rest over: at streak 2
// of 3, two steps reach the milestone and leave a streak of 1. This relies on `AdvanceMilestone`
// starting the streak from zero. Steps beyond the last milestone are dropped.
void BalloonRiseService::Climb(int steps, bool isWon) {
  for (int step = 0; step < steps && !IsAtMaxMilestone(); ++step) {
    Repository().AddWinStreak();
    if (CurrentWinStreak() < NextMilestoneWinRequire()) continue;
    Repository().AdvanceMilestone();
    if (isWon) LogHelper::LogFormat("[Event Balloon Rise]: Reached milestone {0}", MilestoneReached());
    WorldMessenger::Pub(BalloonRiseMilestoneReachedMessage{MilestoneReached()});
  }
}

bool BalloonRiseService::CheatAddToken(int amount) {
  if (!IsEventInProgress() || amount <= 0 || IsAtMaxMilestone()) return false;
  Climb(amount, false);
  LogHelper::LogFormat("[Event Balloon Rise]: Cheat add {0} token -> milestone {1}, win streak {2}", amount,
                       MilestoneReached(), CurrentWinStreak());
  return true;
}

int BalloonRiseService::MilestoneReached() const { return Data().MilestoneReached; }

int BalloonRiseService::CurrentWinStreak() const { return Data().CurrentWinStreak; }

// The table is indexed from 0 while milestones count from 1, so entry 0 is the climb from the
// ground to milestone 1, and that milestone's chest sits in the same entry.
int BalloonRiseService::GetWinRequire(int milestone) const {
  return milestone >= 0 && milestone < MilestoneCount() ? _config.milestoneConfigs[milestone].winRequire : 0;
}

// With segments of 3, 5 and 7 steps, milestone 2 and streak 4 make 3 + 5 + 4 = 12. A milestone
// above the table counts as the last one.
int BalloonRiseService::GetCumulativeValue(int milestone, int winStreak) const {
  int value = winStreak;
  for (int below = 0; below < std::min(milestone, MilestoneCount()); ++below) value += GetWinRequire(below);
  return value;
}

Rewards BalloonRiseService::GetMilestoneRewards(int milestone) const {
  if (milestone < 1 || milestone > MilestoneCount()) return {};
  return ResourceService::GetRewardFromCsv(_config.milestoneConfigs[milestone - 1].reward);
}

std::vector<BalloonRiseMilestoneInfo> BalloonRiseService::GetMilestones() const {
  std::vector<BalloonRiseMilestoneInfo> milestones;
  for (int milestone = 1; milestone <= MilestoneCount(); ++milestone) {
    milestones.push_back({.milestone = milestone,
                          .winRequire = GetWinRequire(milestone - 1),
                          .rewards = GetMilestoneRewards(milestone),
                          .reached = milestone <= MilestoneReached(),
                          .claimed = Repository().IsMilestoneClaimed(milestone)});
  }
  return milestones;
}

int BalloonRiseService::PendingRewardCount() const { return MilestoneReached() - Repository().ClaimedCount(); }

// `PendingRewardFrom` is outside the range and `PendingRewardTo` inside: from 2 to 5 means
// milestones 3, 4 and 5, and with one of them claimed 2 remain.
int BalloonRiseService::PendingLastEventCount() const {
  return Data().PendingRewardTo - Data().PendingRewardFrom - Repository().PendingClaimedCount();
}

bool BalloonRiseService::HasRewardFromLastEvent() const {
  return HasUnclaimedReward() || Repository().HasPendingLastReward();
}

std::optional<Rewards> BalloonRiseService::TryClaimReward(int milestone) {
  if (milestone <= 0 || milestone > MilestoneReached() || Repository().IsMilestoneClaimed(milestone)) return {};
  Rewards rewards = GetMilestoneRewards(milestone);
  // Marked as claimed before the payout, so that a claim made in reaction to the payout finds the
  // chest taken.
  Repository().ClaimMilestone(milestone);
  Grant(rewards, Data().EventIndex, milestone, CurrentValue());
  return rewards;
}

std::optional<Rewards> BalloonRiseService::TryClaimRewardLastEvent() {
  if (!Repository().HasPendingLastReward()) return {};
  const int lastSeason = Data().EventIndex - 1;
  Rewards collected;
  for (int milestone = Data().PendingRewardFrom + 1; milestone <= Data().PendingRewardTo; ++milestone) {
    if (Repository().IsPendingMilestoneClaimed(milestone)) continue;
    const Rewards rewards = GetMilestoneRewards(milestone);
    // The current height belongs to the new season, so the report takes the milestone's own node
    // value and the previous season's index.
    Grant(rewards, lastSeason, milestone, GetMilestoneNodeValue(milestone));
    Append(collected, rewards);
  }
  Repository().ClearPendingReward();
  if (collected.empty()) return {};
  LogHelper::LogFormat("[Event Balloon Rise]: Claimed {0} pending rewards from event {1}", collected.size(),
                       lastSeason);
  return ResourceService::CombineResources(collected);
}

// Each chest is paid as it is claimed, so the list returned is a summary and must not be granted
// again. Combining at the end covers both seasons together.
std::optional<Rewards> BalloonRiseService::TryClaimAllRemainingRewards() {
  Rewards collected = TryClaimRewardLastEvent().value_or(Rewards{});
  for (int milestone = 1; milestone <= MilestoneReached(); ++milestone) {
    if (const auto rewards = TryClaimReward(milestone)) Append(collected, *rewards);
  }
  if (collected.empty()) return {};
  return ResourceService::CombineResources(collected);
}

// The order of the checks is the priority: an open event that is not entered asks to start
// whatever else is waiting, and a closed chest then wins over plain progress.
BalloonRiseLobbyState BalloonRiseService::GetLobbyState() const {
  using enum BalloonRiseLobbyState;
  if (!IsOpenEvent()) return HasRewardFromLastEvent() ? hasRewardFormLastEvent : hidden;
  if (!Data().EventStarted) return notStart;
  return HasUnclaimedReward() ? hasReward : active;
}

BalloonRiseLobbyInfo BalloonRiseService::GetLobbyInfo() const {
  return {GetLobbyState(), MilestoneReached(), MilestoneCount(), CurrentWinStreak(), NextMilestoneWinRequire()};
}

// Gives the button as it last looked, for the animation to start from. If it showed milestone 1
// and milestone 2 now has a closed chest, the result is `active` with the steps from 1 to 2.
BalloonRiseLobbyLastState BalloonRiseService::GetLobbyLastState() const {
  const int milestone = Data().LobbyLastMilestone;
  BalloonRiseLobbyState state = GetLobbyState();
  // The ring fills up before the button turns to its chest.
  if (state == BalloonRiseLobbyState::hasReward && milestone < MilestoneReached())
    state = BalloonRiseLobbyState::active;
  return {state, milestone, Data().LobbyLastWinStreak, GetWinRequire(milestone)};
}

bool BalloonRiseService::HasPendingLobbyDisplay() const {
  return Data().LobbyLastMilestone != MilestoneReached() || Data().LobbyLastWinStreak != CurrentWinStreak();
}

// Pairs compare the milestone first: (1, 4) to (2, 0) is a gain although the streak shrank, while
// (2, 3) to (2, 0) is a loss.
bool BalloonRiseService::HasShowFlyReward() const {
  return Data().EventStarted && std::pair(Data().LobbyLastMilestone, Data().LobbyLastWinStreak) <
                                    std::pair(MilestoneReached(), CurrentWinStreak());
}

// Subtracting heights lets the count cross a node: with 3 and 5 steps, (1, 4) to (2, 1) is 9 - 7 =
// 2. After a loss it is negative.
int BalloonRiseService::PendingLobbyTokens() const {
  return CurrentValue() - GetCumulativeValue(Data().LobbyLastMilestone, Data().LobbyLastWinStreak);
}

void BalloonRiseService::SaveLobbyDisplaySnapshot() { Repository().SaveLobbyDisplaySnapshot(); }

bool BalloonRiseService::HasPendingDisplay() const {
  return Data().LastMilestone != MilestoneReached() || Data().LastWinStreak != CurrentWinStreak();
}

BalloonRiseDisplayInfo BalloonRiseService::GetDisplayInfo() const {
  return {.fromMilestone = Data().LastMilestone,
          .fromWinStreak = Data().LastWinStreak,
          .fromWinRequire = GetWinRequire(Data().LastMilestone),
          .toMilestone = MilestoneReached(),
          .toWinStreak = CurrentWinStreak(),
          .toWinRequire = NextMilestoneWinRequire(),
          .milestoneCount = MilestoneCount()};
}

void BalloonRiseService::SaveDisplaySnapshot() { Repository().SaveDisplaySnapshot(); }

bool BalloonRiseService::CanShowPopup() const { return IsOpenEvent() && !Data().EventStarted && !Data().BannerShown; }

void BalloonRiseService::ShowPopup() { Repository().SetBannerShown(); }

bool BalloonRiseService::CanCloseBanner() const { return Data().BannerEverShown; }

void BalloonRiseService::SetBannerEverShown() { Repository().SetBannerEverShown(); }

bool BalloonRiseService::CanShowTutorial() const { return !Data().IsShowTutorial; }

void BalloonRiseService::SetShowTutorial() { Repository().SetShowTutorial(); }

void BalloonRiseService::TrackEventPopup() const { FirebaseTracker::LogRuziZazivaEventPopup(Data().EventIndex); }

void BalloonRiseService::TrackMilestoneSave(RuziZazivaSaveAction action) const {
  // Without a streak a revive has saved no height, so nothing is sent. The height stays as it was,
  // so the update below passes the current value as the previous one too.
  if (!IsInWinStreak()) return;
  FirebaseTracker::LogRuziZazivaMilestoneSave(Data().EventIndex, CurrentValue(), MilestoneReached(), action);
  TrackMilestoneUpdate(CurrentValue(), Repository().GetValueTouchCount(CurrentWinStreak()));
}

void BalloonRiseService::TrackMilestoneUpdate(int previousValue, int touchCount) const {
  FirebaseTracker::LogRuziZazivaMilestoneUpdate({.eventIndex = Data().EventIndex,
                                                 .milestoneValue = CurrentValue(),
                                                 .milestoneValuePrevious = previousValue,
                                                 .milestoneId = MilestoneReached(),
                                                 .milestoneValueCount = touchCount,
                                                 .milestoneCount = Repository().MilestoneTouchCount()});
}

// Called when the track is completed, when the event closes and when the season is rolled over.
// The first call sets `FireEndEvent`, which silences the later ones, so completing the track is
// not followed by a second report.
void BalloonRiseService::TrackEventEnd(RuziZazivaEndType endType) {
  if (!Data().EventStarted || Data().FireEndEvent) return;
  Repository().SetFireEndEvent();
  FirebaseTracker::LogRuziZazivaEventEnd({.eventIndex = Data().EventIndex,
                                          .endType = endType,
                                          .milestoneId = MilestoneReached(),
                                          .milestoneValue = CurrentValue(),
                                          .progression = Data().LevelCountPlay,
                                          .boosterUsed = Data().BoosterUsed});
}

}  // namespace zv
