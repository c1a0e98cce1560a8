/*
 * Runs a race from its configuration to its rewards, on the record behind `ResolvePlayerData`,
 * which `Data` offers for reading. `StartOrAdvanceStage` puts the player and the bots on the
 * starting line. Won levels then move the player through `HandleResultAfterEndLevel`, and time
 * moves the bots through `UpdateBots`. Both paths take finish ranks from `GetNextFinishRank` and
 * end in `TryFinishStage`. A prize, if there is one, has to be claimed before the next stage can
 * begin.
 */
#include "events/race/race_event_service.h"

#include <algorithm>
#include <limits>

#include "analytics/applovin_tracker.h"
#include "analytics/event_arguments.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_service.h"
#include "campaign/resources/resource_service.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "engine/base/random.h"
#include "events/race/race_event_data_repository.h"
#include "events/race/race_opponents.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "ui/service/ui_service.h"

namespace zv {

const IRaceEventDataRepository& RaceEventService::Data() const { return ResolvePlayerData(); }

IEventDataRepository& RaceEventService::EventData() const { return ResolvePlayerData(); }

void RaceEventService::LoadData() {
  const RaceBotNameConfigData* names = ConfigService::Find<RaceBotNameConfigData>();
  _botNameConfig = names ? *names : RaceBotNameConfigData{};
  _config = ResolveConfig();
}

// The remote configuration wins as a whole; nothing is merged from the local one. The check for an
// empty common table must come before `ToRemoteData`, whose `at(0)` would throw on it.
RaceRemoteData RaceEventService::ChooseConfig(std::optional<RaceRemoteData> remote, const RaceConfigData* local,
                                              std::string_view name) const {
  if (remote) {
    LogHelper::LogFormat("Load {} Remote Config", name);
    return *std::move(remote);
  }
  if (!local || local->commonConfigData.empty()) {
    LogHelper::LogErrorFormat("{} Config missing - event disabled this session", LogPrefix());
    return RaceRemoteData::Disabled();
  }
  LogHelper::LogFormat("Load {} Local Config", name);
  return local->ToRemoteData();
}

// Seasons.

void RaceEventService::OnNewSeasonEventStarted(bool previousSeasonRolledOver) {
  LogHelper::LogFormat("{} Start Event", LogPrefix());
  // The old season's end goes out before the new one's start, so listeners hear the two in order.
  if (previousSeasonRolledOver) PublishEventEnded();
  PublishEventStarted();
}

void RaceEventService::OnEventEnded() {
  LogEventEnd();
  PublishEventEnded();
}

// Index 0 has nothing to report. The flag is saved before tracking, so a repeated call stops at
// the first line while the flag stands.
void RaceEventService::LogEventEnd() {
  if (Data().EventIndex() == 0 || Data().FireEndEvent()) return;
  ResolvePlayerData().SetFireEndEvent();
  TrackEventEnd();
}

// Rank 0, a player who has not finished, counts as `lose`, even in the middle of a stage. With
// three rewarded ranks, 1 to 3 are a `win`.
RaceUserStatus RaceEventService::UserStatus() const {
  if (!Data().StageStarted()) return RaceUserStatus::no_enter;
  const int rank = Data().FinishRank();
  return rank >= 1 && rank <= GetCurrentStageTopRank() ? RaceUserStatus::win : RaceUserStatus::lose;
}

// Stages.

bool RaceEventService::StartOrAdvanceStage() {
  // An unclaimed prize also reads as `racing`, so this returns false until it is claimed. That
  // matters because `SetStage` clears the finish rank on which the prize depends.
  switch (GetCurrentStageState()) {
    case StageState::notStarted:
      StartFirstStage();
      return true;
    case StageState::canNextStage:
      GoToNextStage();
      return true;
    case StageState::resetStage:
      ResetStage(Data().StageIndex());
      return true;
    case StageState::racing:
    case StageState::finishedAll:
      break;
  }
  return false;
}

void RaceEventService::StartFirstStage() {
  TrackEventStart();
  BeginStage(0);
  // `BeginStage` does not touch `StageStarted`; this call sets it, once the bots are in place.
  ResolvePlayerData().SetFirstStageStarted();
}

void RaceEventService::GoToNextStage() {
  if (const int next = GetNextStageIndex(Data().StageIndex()); next >= 0) BeginStage(next);
}

void RaceEventService::ResetStage(int stage) { BeginStage(stage); }

// A stage missing from the table still resets the record, but without bots, and its goal is then
// out of reach.
void RaceEventService::BeginStage(int stage) {
  std::vector<RaceBot> bots;
  if (const RaceStageConfigCsv* config = FindStage(stage)) {
    bots = Opponents().CreateBotsForStage(*config, 0, _botNameConfig.botNames);
  }
  ResolvePlayerData().SetStage(stage, std::move(bots));
}

// Steps beyond the goal are dropped: at 8 of 10, a win worth 5 steps moves the player to 10. The
// tracker is still told 5, and `TotalProcess` rises by one for the win.
void RaceEventService::HandleResultAfterEndLevel(EndGameStatus status) {
  if (status != EndGameStatus::WIN || !IsRacing()) return;

  const int steps = PlayerService::CampaignService().GetWinRewardMultiplier(ResourceTypeToken());
  ApplovinTracker::LogVirtualResourceTransaction(ResourceTypeToken(), 0, steps);
  ResolvePlayerData().IncreaseTotalProcess();
  TrackEventUpdate();

  const int goal = GetStageLevelRequire();
  // The loop and its saves are skipped here, so the raised total needs a save of its own.
  if (Data().PlayerProgress() >= goal) return ResolvePlayerData().SaveState();
  for (int step = 0; step < steps && Data().PlayerProgress() < goal; ++step) ResolvePlayerData().AddPlayerProgress();
  FinishIfAtGoal(true);
}

// Moves the player as a win would, but without analytics. `TotalProcess` rises with each step
// taken here, not once per call.
bool RaceEventService::CheatAddToken(int amount) {
  if (!IsRacing() || amount <= 0) return false;

  const int goal = GetStageLevelRequire();
  for (int step = 0; step < amount && Data().PlayerProgress() < goal; ++step) {
    ResolvePlayerData().IncreaseTotalProcess();
    ResolvePlayerData().AddPlayerProgress();
  }
  FinishIfAtGoal(false);
  LogHelper::LogFormat("{0}: Cheat add {1} token -> progress {2}/{3}, finishRank: {4}", LogPrefix(), amount,
                       Data().PlayerProgress(), goal, Data().FinishRank());
  return true;
}

// Call this after the last step is stored: `GetNextFinishRank` counts the player among those at
// the goal. With two bots already there, the player becomes third.
void RaceEventService::FinishIfAtGoal(bool track) {
  if (Data().PlayerProgress() < GetStageLevelRequire()) return;
  ResolvePlayerData().SetFinishRank(GetNextFinishRank());
  TryFinishStage(track);
}

// A stage ends when the player finishes or when the bots have taken the rewarded ranks. With two
// rewarded ranks, two finished bots end it, and the player, still at rank 0, has lost.
// `StageFinished` keeps the ending from running twice.
bool RaceEventService::TryFinishStage(bool track) {
  const bool playerFinished = Data().FinishRank() > 0;
  if (Data().StageFinished() || (!playerFinished && CountFinishedRacers() < GetCurrentStageTopRank())) return false;

  // Also saves the finish rank, which `SetFinishRank` leaves unsaved.
  ResolvePlayerData().SetStageFinished();
  if (track) TrackStageEnd();
  CheckCompletedAllStage();
  return true;
}

// Speaks up only after the last stage of a race that does not loop. A player who lost it has rank
// 0, and nothing is published.
void RaceEventService::CheckCompletedAllStage() const {
  const IRaceEventDataRepository& data = Data();
  if (data.StageStarted() && data.FinishRank() > 0 && GetNextStageIndex(data.StageIndex()) < 0) {
    PublishCompletedAllStage();
  }
}

bool RaceEventService::IsRacing() const { return IsOpenEvent() && Data().StageStarted() && !Data().StageFinished(); }

// A finish rank of 0 in a finished stage means a loss, and the stage is run again. A finished
// player with a prize still to claim stays in `racing`, which holds back the next stage.
StageState RaceEventService::GetCurrentStageState() const {
  const IRaceEventDataRepository& data = Data();
  if (!data.StageStarted()) return StageState::notStarted;
  if (data.FinishRank() <= 0) return data.StageFinished() ? StageState::resetStage : StageState::racing;
  if (HasUnclaimedReward()) return StageState::racing;
  return GetNextStageIndex(data.StageIndex()) < 0 ? StageState::finishedAll : StageState::canNextStage;
}

const RaceStageConfigCsv* RaceEventService::FindStage(int stage) const {
  const std::vector<RaceStageConfigCsv>& stages = _config.StageConfigs();
  return stage >= 0 && stage < std::ssize(stages) ? &stages[stage] : nullptr;
}

// With three stages, 0 leads to 1 and 1 to 2. After 2 comes 2 again in a looping race, otherwise
// -1. An empty table gives -1 in both cases.
int RaceEventService::GetNextStageIndex(int completedStage) const {
  const int last = static_cast<int>(_config.StageConfigs().size()) - 1;
  if (completedStage < last) return completedStage + 1;
  return _config.IsLoop() ? last : -1;
}

// A missing stage yields a goal that cannot be reached, so no racer finishes it by accident.
// `GetLevelRequireForStage` answers -1 instead.
int RaceEventService::GetStageLevelRequire() const {
  const RaceStageConfigCsv* stage = FindStage(Data().StageIndex());
  return stage ? stage->levelRequire : std::numeric_limits<int>::max();
}

int RaceEventService::GetLevelRequireForStage(int stage) const {
  const RaceStageConfigCsv* config = FindStage(stage);
  return config ? config->levelRequire : -1;
}

bool RaceEventService::IsStageCleared() const { return Data().FinishRank() > 0 && !HasUnclaimedReward(); }

// Ranks.

int RaceEventService::RacerCount() const { return static_cast<int>(Data().Bots().size()) + 1; }

// Ranks count as rewarded up to the first empty prize: without a second prize the answer is 1,
// whatever the third holds. A missing stage also gives 1.
int RaceEventService::GetStageTopRank(int stage) const {
  const RaceStageConfigCsv* config = FindStage(stage);
  if (!config || config->rewardSecond.empty()) return 1;
  return config->rewardThird.empty() ? 2 : 3;
}

int RaceEventService::GetCurrentStageTopRank() const { return GetStageTopRank(Data().StageIndex()); }

// Finished racers keep their finish rank and stand ahead of those still running. Ties go to the
// player first, then to the bot with the lower index, so running racers never share a rank. With
// the player at 4 and bots at 4, 6 and 4, the player is second and the bots are third, first and
// fourth.
int RaceEventService::GetRacerRank(int racer) const {
  const IRaceEventDataRepository& data = Data();
  if (!data.StageStarted()) return 0;
  const auto standingOf = [&data](int index) {
    return index == kPlayer ? std::pair(data.PlayerProgress(), data.FinishRank())
                            : std::pair(data.Bots()[index].Progress, data.Bots()[index].FinishRank);
  };

  const auto [progress, finishRank] = standingOf(racer);
  if (finishRank > 0) return finishRank;
  int rank = 1;
  for (int other = kPlayer; other < std::ssize(data.Bots()); ++other) {
    const auto [otherProgress, otherFinishRank] = standingOf(other);
    if (otherFinishRank > 0 || otherProgress > progress || (otherProgress == progress && other < racer)) ++rank;
  }
  return rank;
}

// Counts by progress rather than by `FinishRank`, because the racer asking is at the goal but has
// no rank yet. The count therefore includes that racer and is its rank. Racers must step and ask
// one at a time, or two would get the same number.
int RaceEventService::GetNextFinishRank() const {
  const int goal = GetStageLevelRequire();
  const auto bots = std::ranges::count_if(Data().Bots(), [goal](const RaceBot& bot) { return bot.Progress >= goal; });
  return static_cast<int>(bots) + (Data().PlayerProgress() >= goal ? 1 : 0);
}

int RaceEventService::CountFinishedRacers() const {
  const auto bots = std::ranges::count_if(Data().Bots(), [](const RaceBot& bot) { return bot.FinishRank > 0; });
  return static_cast<int>(bots) + (Data().FinishRank() > 0 ? 1 : 0);
}

// Rewards.

const std::vector<ResourceItemCsv>* RaceEventService::GetRewardCsvByRank(int stage, int rank) const {
  const RaceStageConfigCsv* config = FindStage(stage);
  if (!config || rank <= 0 || rank > GetStageTopRank(stage)) return nullptr;
  const auto& rows = rank == 1 ? config->rewardFirst : rank == 2 ? config->rewardSecond : config->rewardThird;
  return rows.empty() ? nullptr : &rows;
}

std::optional<std::vector<ResourceItem>> RaceEventService::GetStageRewardsByRank(int stage, int rank) const {
  const auto* rows = GetRewardCsvByRank(stage, rank);
  return rows ? std::optional(ResourceService::GetRewardFromCsv(*rows)) : std::nullopt;
}

std::vector<ResourceItem> RaceEventService::GetStageRewardFirst(int stage) const {
  return GetStageRewardsByRank(stage, 1).value_or(std::vector<ResourceItem>());
}

RaceRewardInfo RaceEventService::GetRewardInfo() const {
  auto rewards = GetStageRewardsByRank(Data().StageIndex(), Data().FinishRank());
  return rewards ? RaceRewardInfo{*std::move(rewards), !Data().RewardClaimed()} : RaceRewardInfo{};
}

bool RaceEventService::PlayerHasReward() const {
  return GetRewardCsvByRank(Data().StageIndex(), Data().FinishRank()) != nullptr;
}

// Does not ask whether the race is open, which is how a prize can outlive its season and still
// show in the lobby.
bool RaceEventService::HasUnclaimedReward() const { return !Data().RewardClaimed() && PlayerHasReward(); }

bool RaceEventService::IsClaimedReward() const { return Data().RewardClaimed() && Data().StageStarted(); }

bool RaceEventService::TryClaimReward() {
  const auto rewards = ClaimReward(Data().EventIndex());
  if (rewards) UIService::ShowRewards(*rewards).Forget();
  return rewards.has_value();
}

// Once a stage of the present season has started, the record no longer speaks of the last one. The
// source is therefore booked under the index before the present one, such as 4 while the record
// says 5.
std::optional<std::vector<ResourceItem>> RaceEventService::TryClaimRewardLastEvent() {
  return Data().StageStarted() ? std::nullopt : ClaimReward(Data().EventIndex() - 1);
}

// Books the source as name and event index, and the detail as stage and rank: "2_1" is a first
// place in stage index 2. Setting the flag turns `canClaim` off, so a second call grants nothing.
std::optional<std::vector<ResourceItem>> RaceEventService::ClaimReward(int eventIndex) {
  RaceRewardInfo info = GetRewardInfo();
  if (!info.canClaim) return std::nullopt;
  ResourceService::AddAll(info.rewards, fmt::format("{0}_{1}", EarnSourceName(), eventIndex),
                          fmt::format("{0}_{1}", Data().StageIndex(), Data().FinishRank()));
  ResolvePlayerData().SetRewardClaimed();
  return std::move(info.rewards);
}

// The lobby and the screens.

bool RaceEventService::CanShowPopup() const { return !Data().BannerShown() && !Data().StageStarted(); }

void RaceEventService::ShowPopup() { ResolvePlayerData().SetBannerShown(); }

bool RaceEventService::CanShowTutorial() const { return !Data().IsShowTutorial(); }

bool RaceEventService::IsBannerNextStage() const { return Data().StageStarted() && IsStageCleared(); }

// Starts from the first stage's reward and replaces it only when the player has cleared a stage
// and the next one has a first prize.
RaceBannerInfo RaceEventService::GetBannerInfo() const {
  RaceBannerInfo info{.nextReward = GetStageRewardFirst(0), .levelRequire = GetLevelRequireForStage(0)};
  if (!Data().StageStarted()) return info;

  info.nextStageIndex = Data().StageIndex();
  info.levelRequire = GetStageLevelRequire();
  if (const int next = GetNextStageIndex(info.nextStageIndex); IsBannerNextStage() && next >= 0) {
    info.nextStageIndex = next;
    if (std::vector<ResourceItem> rewards = GetStageRewardFirst(next); !rewards.empty())
      info.nextReward = std::move(rewards);
  }
  return info;
}

// The prize comes before the stage state, which would report `racing` for it. A lost stage and a
// race with all stages finished also show as `racing`.
RaceLobbyState RaceEventService::GetLobbyState() const {
  if (!IsOpenEvent()) return HasUnclaimedReward() ? RaceLobbyState::hasRewardFormLastEvent : RaceLobbyState::hidden;
  if (HasUnclaimedReward()) return RaceLobbyState::hasReward;
  const StageState stage = GetCurrentStageState();
  return stage == StageState::notStarted || stage == StageState::canNextStage ? RaceLobbyState::start
                                                                              : RaceLobbyState::racing;
}

RaceLobbyInfo RaceEventService::GetLobbyInfo() const {
  return {GetLobbyState(), Data().PlayerProgress(), GetStageLevelRequire(), GetCurrentPlayerRank()};
}

// Holds a new prize back until the lobby has shown the way to it. With a goal of 10, a snapshot at
// 7 and the player at 10, this says `racing` from 7; once the snapshot says 10, it says
// `hasReward`. A saved rank of 0 means none was shown yet, so the present rank stands in.
RaceLobbyLastState RaceEventService::GetLobbyLastState() const {
  const IRaceEventDataRepository& data = Data();
  RaceLobbyState state = GetLobbyState();
  if (state == RaceLobbyState::hasReward && data.LobbyLastProgress() < GetStageLevelRequire()) {
    state = RaceLobbyState::racing;
  }
  return {state, data.LobbyLastProgress(), data.LobbyLastRank() > 0 ? data.LobbyLastRank() : GetCurrentPlayerRank()};
}

int RaceEventService::PendingLobbyProgress() const { return Data().PlayerProgress() - Data().LobbyLastProgress(); }

bool RaceEventService::HasShowFlyReward() const { return Data().StageStarted() && PendingLobbyProgress() > 0; }

void RaceEventService::SaveLobbyProgressSnapshot() {
  ResolvePlayerData().SaveLobbyProgressSnapshot(GetCurrentPlayerRank());
}

// Not a plain getter: it takes the snapshot after filling the info. A player who went from 3 to 5
// is shown moving once, and the next call reports 5 to 5.
RaceInfo RaceEventService::GetRaceDisplayInfo() {
  const IRaceEventDataRepository& data = Data();
  RaceInfo info{.userFromProgress = data.LastProgress(),
                .userToProgress = data.PlayerProgress(),
                .userToRank = GetCurrentPlayerRank(),
                .levelRequire = GetStageLevelRequire(),
                .stageIndex = data.StageIndex(),
                .stageCount = static_cast<int>(_config.StageConfigs().size()),
                .topRank = GetCurrentStageTopRank(),
                .isFinish = data.StageFinished()};
  for (int index = 0; const RaceBot& bot : data.Bots()) {
    info.bots.push_back({bot.BotName, bot.AvatarId, bot.LastProgress, bot.Progress, GetRacerRank(index++)});
  }
  ResolvePlayerData().SaveDisplaySnapshot();
  return info;
}

// The opponents.

RaceOpponents RaceEventService::Opponents() const {
  // Built anew on each call, so the bots' times follow the campaign level the player has reached
  // by then.
  return {_config, PlayerDataContext::CampaignData().CurrentLevel()};
}

// Play time grows on every update but is saved only once per interval, to spare a save on each
// tick. It keeps running after a stage has ended, while the bots stand still.
void RaceEventService::OnUpdateEvent(float deltaTime) {
  if (!Data().StageStarted()) return;

  ResolvePlayerData().UpdatePlayTime(deltaTime);
  _savePlayTimer += deltaTime;
  if (_savePlayTimer >= SAVE_INTERVAL_SECONDS) {
    _savePlayTimer = 0;
    ResolvePlayerData().SaveState();
  }
  if (!Data().Bots().empty() && !Data().StageFinished() && Data().FinishRank() <= 0) UpdateBots(deltaTime);
}

void RaceEventService::UpdateBots(float deltaTime) {
  ResolvePlayerData().UpdatePlayStage(deltaTime);
  bool anyMoved = false;
  // Walks the record's own vector, so nothing in this loop may call `SetStage`, which replaces it.
  for (RaceBot& bot : ResolvePlayerData().Bots()) {
    // A bot at the goal is left alone, or another step would give it a new finish rank.
    if (bot.Progress >= GetStageLevelRequire()) continue;
    bot.Counter += deltaTime;
    if (bot.Counter >= bot.CompleteTime && MakeAttempt(bot)) anyMoved = true;
  }

  _saveTimer += deltaTime;
  // Checked after all bots have had their turn. Ending the stage saves the record, their moves
  // included, so the other branch is needed only while the race goes on.
  if (TryFinishStage(true)) {
    _saveTimer = 0;
  } else if (anyMoved || _saveTimer >= SAVE_INTERVAL_SECONDS) {
    _saveTimer = 0;
    ResolvePlayerData().SaveState();
  }
}

// The mode comes from the standings before this attempt. A step, if won, counts towards the bot's
// speed from the next attempt on.
bool RaceEventService::MakeAttempt(RaceBot& bot) {
  const RaceOpponents opponents = Opponents();
  const RaceBotSpeedType mode = opponents.GetBotMode(Data().PlayerProgress(), bot.Progress);
  const RaceBotSpeedConfigCsv speed = opponents.GetSpeedConfig(bot.BotType, mode);

  // A missing speed row has a zero win rate, and such a bot never moves.
  const bool won = speed.winRate > 0 && Random::Shared().Value() <= speed.winRate;
  if (won) {
    const int goal = GetStageLevelRequire();
    // The step must come before the rank, since `GetNextFinishRank` counts this bot by its
    // progress. With one racer already at the goal, it gets 2.
    if (++bot.Progress >= goal) bot.FinishRank = GetNextFinishRank();
    LogHelper::LogFormat("{0}: Bot {1} progress: {2}/{3}, finishRank: {4}", LogPrefix(), bot.BotName, bot.Progress,
                         goal, bot.FinishRank);
  }
  // Time beyond `CompleteTime` is dropped, so one long update brings a bot a single attempt, not
  // several.
  bot.Counter = 0;
  bot.CompleteTime = opponents.RollCompleteTime(speed);
  LogHelper::LogFormat("{0}: Bot {1} next completeTime: {2:.2f}s, mode: {3}", LogPrefix(), bot.BotName,
                       bot.CompleteTime, mode);
  return won;
}

}  // namespace zv
