/*
 * Runs the Halloween event: loads its config and boards, grants dusters, spends them to open cells
 * and pays out the stages' chests. Progress lives in the repository's record, while the boards
 * stay fixed between loads; `LoadData` must come first, as the rest reads what it fills. Wins add
 * dusters, `TryRevealCell` uses one per cell and ends the stage when its board is clear, and
 * chests are claimed separately. `CompletedStage` is both the count of finished stages and the
 * zero-based index of the current one, whereas stage numbers for rewards start at 1.
 */
#include "seasonal/halloween/halloween_service.h"

#include "analytics/applovin_tracker.h"
#include "analytics/firebase_tracker.h"
#include "campaign/level/campaign_service.h"
#include "campaign/profile/player_profile.h"
#include "campaign/resources/resource_service.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_param.h"
#include "seasonal/halloween/halloween_data_repository.h"
#include "seasonal/halloween/halloween_item_catalog.h"
#include "seasonal/halloween/halloween_messages.h"

namespace zv {
namespace {

using Rewards = std::vector<ResourceItem>;

constexpr std::string_view kEarnSource = "halloween";

HalloweenDataRepository& Repository() { return PlayerDataContext::HalloweenData(); }
const PlayerHalloweenCollection& Data() { return Repository().PlayerData(); }

template <class... Args>
void LogEvent(fmt::format_string<Args...> format, Args&&... args) {
  LogHelper::Log("[Event Halloween]: " + fmt::format(format, std::forward<Args>(args)...));
}

// Remote config wins over the packaged one; with neither, the disabled config's unlock level of -1
// keeps the event off.
HalloweenRemoteData ResolveConfig() {
  if (auto remote = MFirebaseRemoteConfig::TryGetRemoteData<HalloweenRemoteData>(
          RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::HALLOWEEN_REMOTE_CONFIG))) {
    LogHelper::Log("Load Halloween Remote Config");
    return std::move(*remote);
  }
  if (const auto* local = ConfigService::Find<HalloweenConfigData>()) {
    LogHelper::Log("Load Halloween Local Config");
    return local->ToRemoteData();
  }
  LogHelper::LogError("[Event Halloween] Config missing - event disabled this session");
  return HalloweenRemoteData::Disabled();
}

}  // namespace

void HalloweenService::LoadData() {
  _config = ResolveConfig();
  _isConfigLoaded = true;
  _catalog = ConfigService::Find<HalloweenItemCatalog>();
  _boards.clear();
  for (const HalloweenStageConfigCsv& row : _config.stageConfigs) {
    // A fault is only logged. The stage still gets its board, so `_boards` and `stageConfigs` keep
    // the same indexes.
    if (const auto fault = HalloweenBoard::Validate(row, _catalog)) {
      LogHelper::LogError(fmt::format("[Event Halloween] Stage {0}: {1}", row.stage, *fault));
    }
    _boards.push_back(HalloweenBoard::Resolve(row, _catalog));
  }
}

IEventDataRepository& HalloweenService::EventData() const { return Repository(); }

void HalloweenService::OnCheckOpenEvent() {
  const int avatarId = _config.commonConfigData.openAvatarId;
  if (_isOpenAvatarGranted || avatarId <= 0 || _config.LevelUnlock() < 0 || !IsActiveEvent()) return;
  _isOpenAvatarGranted = true;
  ResourceService::Add({ResourceType::avatar, avatarId, 1}, kEarnSource);
}

void HalloweenService::OnEndEventLastSeason() {
  if (const auto rewards = TryClaimPendingRewards())
    LogEvent("Auto claimed {0} pending rewards of last season", rewards->size());
}

void HalloweenService::OnNewSeasonEventStarted(bool) {
  LogEvent("Start Event");
  WorldMessenger::Pub<StartHalloweenEventMessage>();
}

void HalloweenService::OnEventEnded() { WorldMessenger::Pub<EndHalloweenEventMessage>(); }

// The first entry publishes its message only after the start dusters are in, so listeners read the
// final state. Later entries try the start dusters again, in case none were granted before.
void HalloweenService::EnterEvent() {
  if (Data().EventStarted) return GrantStartDuster();
  Repository().SetEventStarted();
  FirebaseTracker::LogCandyHuntEventStart(Data().EventIndex);
  LogEvent("Player entered event");
  GrantStartDuster();
  WorldMessenger::Pub<HalloweenInProgressChangedMessage>();
}

void HalloweenService::GrantStartDuster() {
  const int amount = _config.commonConfigData.startDuster;
  // With an amount of 0 the received flag stays unset, so a later config that grants some can
  // still pay them.
  if (Data().IsStartDusterReceived || amount <= 0 || IsCompleted()) return;
  Repository().AddStartDuster(amount);
  LogEvent("Add {0} start duster -> {1}", amount, DusterCount());
}

bool HalloweenService::IsEventInProgress() const { return IsOpenEvent() && Data().EventStarted && !IsCompleted(); }

HalloweenLobbyState HalloweenService::GetLobbyState() const {
  if (!IsOpenEvent()) return HalloweenLobbyState::hidden;
  // Completion is not looked at here, so a finished event stays active in the lobby while it is
  // open and its last chest can be reached.
  return Data().EventStarted ? HalloweenLobbyState::active : HalloweenLobbyState::notStart;
}

bool HalloweenService::CanShowTutorial() const { return !Data().IsShowTutorial; }
void HalloweenService::SetShowTutorial() { Repository().SetShowTutorial(); }

int HalloweenService::DusterCount() const { return Data().DusterCount; }
int HalloweenService::PendingFlyDuster() const { return Data().PendingFlyDuster; }
void HalloweenService::ClearPendingFlyDuster() { Repository().ClearPendingFlyDuster(); }

int HalloweenService::GetDusterReward(DifficultyType difficulty) const {
  return IsEventInProgress() ? HalloweenDropRule::GetDusterCount(_config.commonConfigData, difficulty) : 0;
}

void HalloweenService::HandleResultAfterEndLevel(EndGameStatus status) {
  // Reset first, so that a loss or a win without a drop doesn't leave the previous win's amount.
  _lastWinDuster = 0;
  if (status != EndGameStatus::WIN) return;
  const CampaignService& campaign = PlayerService::CampaignService();
  const DifficultyType difficulty = campaign.GetCurrentLevelDifficulty();
  // A `hardDuster` of 2 with a multiplier of 3 drops 6. When the event isn't in progress the
  // product is 0 and nothing is added.
  const int amount =
      GetDusterReward(difficulty) * campaign.GetWinRewardMultiplier(difficulty, ResourceType::halloween_duster);
  if (amount <= 0) return;

  Repository().AddDuster(amount, true);
  _lastWinDuster = amount;
  ApplovinTracker::LogVirtualResourceTransaction(ResourceType::halloween_duster, 0, amount);
  FirebaseTracker::LogCandyHuntTokenEarn({.eventIndex = Data().EventIndex,
                                          .level = campaign.CurrentLevelIndex(),
                                          .eventStage = CurrentStageIndex() + 1,
                                          .value = amount,
                                          .balance = DusterCount()});
  LogEvent("Drop {0} duster ({1} level)", amount, difficulty);
}

// Unlike the cheat, this doesn't ask whether the event is in progress.
void HalloweenService::AddDuster(int amount) {
  if (amount <= 0) return;
  Repository().AddDuster(amount, false);
  LogEvent("Add {0} duster -> {1}", amount, DusterCount());
}

bool HalloweenService::CheatAddDuster(int amount) {
  if (!IsEventInProgress() || amount <= 0) return false;
  Repository().CheatAddDuster(amount);
  LogEvent("Cheat add {0} duster -> {1}", amount, DusterCount());
  return true;
}

int HalloweenService::CurrentStageIndex() const { return Data().CompletedStage; }
const std::vector<int>& HalloweenService::RevealedCells() const { return Data().RevealedCells; }

// Null once all stages are done. The pointer is into `_boards`, so `LoadData` invalidates it.
const HalloweenBoard* HalloweenService::TryGetCurrentBoard() const {
  const int index = CurrentStageIndex();
  return index >= 0 && !IsCompleted() ? &_boards[index] : nullptr;
}

// Opens one cell for one duster. An empty result means that nothing was spent: the event isn't in
// progress, no duster is left, or the cell is off the board or already open.
std::optional<HalloweenRevealResult> HalloweenService::TryRevealCell(int x, int y) {
  const HalloweenBoard* board = TryGetCurrentBoard();
  if (!IsEventInProgress() || DusterCount() <= 0 || !board) return std::nullopt;
  if (!board->IsInside(x, y) || board->IsCellRevealed(x, y, RevealedCells())) return std::nullopt;

  // The cell must be stored before the checks below, which have to count it. They fetch
  // `RevealedCells` anew, since a span taken earlier could dangle once the vector grows.
  Repository().RevealCell(board->ToCellIndex(x, y));
  FirebaseTracker::LogCandyHuntStage(Data().EventIndex, CurrentStageIndex() + 1, DusterCount());
  const int item = board->FindItemAt(x, y);
  // Opening the second cell of a 2x1 candy whose first is open gives the candy's index; the first
  // cell alone gives -1.
  const HalloweenRevealResult result{
      .collectedItemIndex = item >= 0 && board->IsItemRevealed(item, RevealedCells()) ? item : -1,
      .stageCleared = board->IsCleared(RevealedCells())};
  // Comes last, because it empties the revealed cells that the result above is worked out from.
  if (result.stageCleared) CompleteStage();
  return result;
}

void HalloweenService::CompleteStage() {
  Repository().CompleteStage();
  // The count has already gone up, so it equals the finished stage's number counted from 1.
  LogEvent("Completed stage {0}", CurrentStageIndex());
  if (IsCompleted()) WorldMessenger::Pub<HalloweenInProgressChangedMessage>();
}

int HalloweenService::ClaimedStageCount() const { return Data().ClaimedStage; }

Rewards HalloweenService::GetStageRewards(int stage) const {
  return IsStage(stage) ? ResourceService::GetRewardFromCsv(_config.stageConfigs[stage - 1].reward) : Rewards{};
}

Rewards HalloweenService::GetStagePreviewRewards(int stage) const {
  Rewards rewards = GetStageRewards(stage);
  // For a claimed chest, avatars that the player owns are appended from the config rows.
  if (!IsStage(stage) || ClaimedStageCount() < stage) return rewards;
  for (const ResourceItemCsv& row : _config.stageConfigs[stage - 1].reward) {
    if (row.resourceType == ResourceType::avatar && PlayerProfile().HasOwnedAvatar(row.resourceId)) {
      rewards.push_back(row.ToResourceItem());
    }
  }
  return rewards;
}

std::optional<Rewards> HalloweenService::TryClaimStageRewards(int stage) {
  // Claims up to the last finished stage, including chests passed over earlier: with 1 claimed, 3
  // finished and 5 asked for, chests 2 and 3 are opened and 3 is stored.
  stage = std::min(stage, CurrentStageIndex());
  if (stage <= ClaimedStageCount()) return std::nullopt;

  Rewards collected;
  // The lower bound copes with a negative claimed count, the upper with a config that has fewer
  // stages than the record.
  for (int chest = std::max(ClaimedStageCount(), 0) + 1; chest <= std::min(stage, StageCount()); ++chest) {
    const Rewards rewards = GetStageRewards(chest);
    if (rewards.empty()) continue;
    ResourceService::AddAll(rewards, kEarnSource, fmt::format("{0}_{1}", Data().EventIndex, chest));
    FirebaseTracker::LogCandyHuntChest(Data().EventIndex, chest, DusterCount());
    collected.insert(collected.end(), rewards.begin(), rewards.end());
  }
  // Stored even if the chests were empty, so that they aren't tried again; the caller then gets no
  // value, just as when no chest was due.
  Repository().SetClaimedStage(stage);
  if (collected.empty()) return std::nullopt;
  return ResourceService::CombineResources(collected);
}

}  // namespace zv
