// The part of `CampaignService` that follows one level from its load to its end.
#include <algorithm>
#include <utility>

#include "analytics/applovin_tracker.h"
#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/firebase_tracker.h"
#include "campaign/boosters/booster_messages.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_service.h"
#include "campaign/level/level_end_listener.h"
#include "campaign/level/restart_flow.h"
#include "campaign/lose/lose_flow.h"
#include "campaign/money/money_service.h"
#include "campaign/new_element/modal_new_element.h"
#include "campaign/resources/resource_service.h"
#include "campaign/win/win_flow.h"
#include "core/ads/ad_policy.h"
#include "core/assets/asset_service.h"
#include "core/helpers/collection_extension.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "ui/scene/navigation_helper.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

/// The ids that "level_100_500_start" covers, whatever its name says.
constexpr int kFirstMidCampaignLevel = 100;
constexpr int kLastMidCampaignLevel = 600;

/// Stands in when the revive record has no tiers, so that a jam can still be answered.
constexpr ReviveConfigData kSpareReviveTier{.price = 100, .value = 2};

void HandleEventAfterLevelEnd(EndGameStatus status) {
  for (ILevelEndListener* listener : LevelEndListeners()) listener->HandleResultAfterEndLevel(status);
}

void WriteLevelEndLine(const LevelEndEvent& end) {
  LogHelper::LogFormat(
      "LogLevelEnd: Level: {}, LevelId: {}, Version: {}, Attempt: {}, EndGameStatus: {}, PlayTime: {}, "
      "BoosterUsed: {}, ReviveCount: {} UnsolvedItem: {},TotalItem: {},Move: {}",
      end.levelIndex, end.levelId, end.levelVersion, end.attemptCount, end.status, end.playTime,
      CollectionExtension::BoosterToString(end.boostersUsed), end.reviveTime, end.unsolvedItem, end.totalItems,
      end.move);
}

}  // namespace

// Ending the earlier session first means that two loads in a row cancel the first one's work
// before the second begins.
void CampaignService::BeginGameplaySession() {
  EndGameplaySession();
  _hasSession = true;
}

void CampaignService::EndGameplaySession() {
  _winFlow->Clear();
  _session.Cancel();
  // From here `SessionToken` hands out an empty token, so work started between sessions is not
  // tied to the cancelled one.
  _hasSession = false;
}

void CampaignService::SetGameplayState(GameState newState) {
  // Setting the same state again does nothing, which keeps a repeated `Playing` from subscribing
  // twice and counting each booster double.
  if (newState == _currentState) return;
  // The new state must be stored before `IsPlaying` is asked, because that reads `_currentState`.
  const GameState previous = std::exchange(_currentState, newState);
  if (IsPlaying()) {
    WorldMessenger::Sub<BoosterUsedMessage>(this, [this](const BoosterUsedMessage& used) {
      OnBoosterUsed(used.BoosterType);
    }).AddTo(_subscriptions);
  } else {
    // Boosters are counted during `Playing` alone. A jam drops the subscription, and the revive
    // that returns to `Playing` makes a new one.
    PubSubExtension::UnsubscribeAll(_subscriptions);
  }
  LogHelper::LogFormat("Current Gameplay State: {0}", newState);
  WorldMessenger::Pub(StateChangeMessage{previous, newState});
}

void CampaignService::OnBoosterUsed(BoosterType type) { _tracking.AddUseBooster(type); }

void CampaignService::LoadLevel(int levelId) {
  BeginGameplaySession();
  // The revive tier and price start over with each load. The count for analytics is separate, and
  // `StartLevel` clears it with the rest of the tracking.
  _reviveCount = 0;
  WorldMessenger::Pub(BlockUIMessage{.IsBlock = false});
  SetGameplayState(GameState::Idle);
  DataPlayer().ResetReviveData();
  // Before the message: behind a cover that is already up, the board may be built without a wait.
  SetGameTheme(CurrentLevelIndex());
  WorldMessenger::Pub(StartLoadLevelMessage{.Level = levelId});
}

// The second half of a load, run once the board is built. The tracking is wiped and the attempt
// counted before `LogLevelStart`, which reads both. As `AdvanceLevel` sets the count to 0, the
// first try at a level is logged as attempt 1.
void CampaignService::StartLevel(int totalItemCount, std::uint32_t levelVersion) {
  _tracking.StartLevel(totalItemCount, levelVersion);
  DataPlayer().IncreaseAttempt();
  _hasPlayerActedThisLevel = false;
  _hasLevelEnded = false;
  LogLevelStart();
  SetGameplayState(GameState::Playing);
  WorldMessenger::Pub<StartLevelMessage>();
}

void CampaignService::LogLevelStart() {
  const int levelId = GetCurrentLevelId();
  const int attempt = DataPlayer().Attempt();
  FirebaseTracker::LogLevelStart(levelId, CurrentLevelIndex(), _tracking.levelVersion, attempt);
  const bool isMidCampaign = levelId >= kFirstMidCampaignLevel && levelId <= kLastMidCampaignLevel;
  // The exchange stands last, so the flag is set only when the other conditions hold. The event
  // then goes out at most once in the life of this service: a start at id 250 sends it, and the
  // next at 251 does not.
  if (isMidCampaign && !PlayerService::IsCheating && !std::exchange(_hasLoggedMidCampaignStart, true))
    FirebaseTracker::LogEvent("level_100_500_start");
  ApplovinTracker::LogLevelStart(CurrentLevelIndex());
  LogHelper::LogFormat("LogLevelStart:  Level: {0}, LevelId: {1}, Version: {2}, Attempt: {3}", CurrentLevelIndex(),
                       levelId, _tracking.levelVersion, attempt);
}

void CampaignService::LogLevelEnd(EndGameStatus status) {
  // Tells `HandleOnQuitGameplay` that this attempt is already closed, so that leaving after a win
  // does not log a second end.
  _hasLevelEnded = true;
  HandleEventAfterLevelEnd(status);
  const LevelEndEvent end{.levelId = GetCurrentLevelId(),
                          .levelIndex = CurrentLevelIndex(),
                          .levelVersion = _tracking.levelVersion,
                          .attemptCount = DataPlayer().Attempt(),
                          .status = status,
                          .playTime = _tracking.playTime,
                          .boostersUsed = _tracking.boosterUsed,
                          .reviveTime = _tracking.reviveCount,
                          .unsolvedItem = _tracking.UnsolvedCount(),
                          .totalItems = _tracking.totalItemCount,
                          .move = _tracking.moveCount};
  FirebaseTracker::LogLevelEnd(end);
  if (status == EndGameStatus::WIN) ApplovinTracker::LogLevelComplete(end.levelIndex);
  WorldMessenger::Pub(EndGameStatusMessage{status, _hasPlayerActedThisLevel, end.attemptCount, end.playTime});
  WriteLevelEndLine(end);
}

// Runs in two halves around `AdvanceLevel`. Whatever describes the won level, such as its
// difficulty, log entry, id and lose streak, is read before it. After it, `CurrentLevelIndex` and
// `GetCurrentLevelId` speak of the next level.
void CampaignService::WinLevel() {
  _lastWinDifficulty = GetCurrentLevelDifficulty();
  // The debt is settled once, by `GrantWinCoins` or by `HandleOnQuitGameplay`, whichever comes
  // first.
  _areWinCoinsOwed = true;
  LogLevelEnd(EndGameStatus::WIN);
  _winFlow->CheckWinFlowPopups(CurrentLevelIndex());

  const int wonLevelId = GetCurrentLevelId();
  // `AdvanceLevel` sets the stored count to 0, so it is copied first.
  _loseStreakBeforeWin = DataPlayer().NumberLose();
  DataPlayer().AdvanceLevel();
  DataPlayer().AddLevelPlayed(wonLevelId);
  // The won level joins the history before the draw, so the pick already knows of it. With 300
  // designed levels and no gap, winning 300 leads to 301, the first that needs a drawn id.
  if (IsLooplevel()) AssignNewLoopLevelId(CurrentLevelIgnoreGap());
  FirebaseTracker::UpdateMaxLevel();
  ++_winsSinceQuit;
  // The index has already moved on: with an unlock level of 10, this fires on winning level 9.
  if (CurrentLevelIndex() == MFirebaseRemoteConfig::GetGameplayRemoteConfig().homeScreenUnlockLevel)
    AppsFlyerService::LogWinLevelUnlockHome();

  _winFlow->ExecuteAfterWinActions();
  // The state changes last, so subscribers to `StateChangeMessage` find the next level already
  // stored.
  SetGameplayState(GameState::Win);
}

void CampaignService::GrantWinCoins(int coins, std::string_view earnSource) {
  // Clearing the flag while testing it makes a second call pay nothing.
  if (std::exchange(_areWinCoinsOwed, false)) ResourceService::Add(Coins(coins), earnSource, LevelTracking());
}

Task<> CampaignService::NextLevel(bool afterRemoveAdsPopup) {
  if (afterRemoveAdsPopup) {
    Ads().ShowInterstitialAdAfterRemoveAdsPopup(InterstitialAdPlacement::win_inter);
  } else {
    Ads().ShowInterstitialAd(InterstitialAdPlacement::win_inter);
  }

  const GameplayRemoteConfig& lobbyRule = MFirebaseRemoteConfig::GetGameplayRemoteConfig();
  // The lobby needs both a high enough level and enough wins. With an unlock level of 10 and a
  // frequency of 3, level 8 loads directly, and so does level 12 after 2 wins; level 12 after 3
  // wins goes to the lobby.
  if (CurrentLevelIndex() < lobbyRule.homeScreenUnlockLevel || _winsSinceQuit < lobbyRule.homeScreenFrequency) {
    LoadLevel(GetCurrentLevelId());
    co_return;
  }
  EndGameplaySession();
  SetGameplayState(GameState::GoToLobby);
  co_await NavigationHelper::GotoLobby();
}

// A jam does not close the attempt: `LogLevelEnd` is not called, so a revive carries on with the
// same tracking and attempt number.
void CampaignService::LoseLevel() {
  DataPlayer().OnLose();
  LoseFlow::ShowPopupTimeUp().Forget();
  SetGameplayState(GameState::Lose);
}

int CampaignService::ReviveTierIndex() const {
  const int tierCount = static_cast<int>(MFirebaseRemoteConfig::GetReviveRemoteConfig().reviveConfigDatas.size());
  // Stays on the last tier once all are used: with 3 tiers, counts 0, 1, 2 and 5 give 0, 1, 2 and
  // 2. Without tiers the result is 0, not -1.
  return std::min(_reviveCount, std::max(0, tierCount - 1));
}

ReviveConfigData CampaignService::ReviveConfigData() const {
  const auto& tiers = MFirebaseRemoteConfig::GetReviveRemoteConfig().reviveConfigDatas;
  return tiers.empty() ? kSpareReviveTier : tiers[ReviveTierIndex()];
}

int CampaignService::RevivePrice() const {
  const int surcharge = MFirebaseRemoteConfig::GetReviveRemoteConfig().pricePerLevelUpStream;
  // Each revive beyond the last tier adds one surcharge. With 3 tiers, the last at 300, and a
  // surcharge of 100, a count of 2 costs 300 and a count of 4 costs 300 + (4 - 2) * 100 = 500.
  return ReviveConfigData().price + (_reviveCount - ReviveTierIndex()) * surcharge;
}

void CampaignService::Revive(ReviveType reviveType) {
  // Must be read before the count goes up, or the player would pay for one tier and receive the
  // next one's capacity.
  const int capacity = ReviveConfigData().value;
  ++_reviveCount;
  _tracking.IncreaseRevive();
  DataPlayer().SetReviveOnce(true);
  SetGameplayState(GameState::Playing);
  WorldMessenger::Pub(ReviveMessage{.Type = reviveType, .AddCapacityAmount = capacity});
}

void CampaignService::OpenConfirmRestartPopup(Action onClosePopup) { RestartFlow::Ask(std::move(onClosePopup)); }

void CampaignService::ReturnToLobby() {
  EndGameplaySession();
  // Quitting starts the count of wins towards the next lobby visit over again.
  _winsSinceQuit = 0;
  // With this state `HandleOnQuitGameplay` still logs an unfinished attempt, but takes no heart,
  // as the caller has done that.
  SetGameplayState(GameState::GoToLobby);
}

void CampaignService::HandleOnQuitGameplay() {
  // `LastWinCoins` relies on the difficulty kept at the win, so the sum is right although the
  // level has moved on.
  if (std::exchange(_areWinCoinsOwed, false)) MoneyService::AddMoney(MoneyType::coin, LastWinCoins());
  // Covers a scene that closes in mid-play, without `ReturnToLobby`. A level the player has not
  // touched costs no heart.
  if (IsPlaying() && _hasPlayerActedThisLevel) PlayerService::HeartService().UseHeart();
  // A level that was loaded but never started is still `Idle` and has no attempt to close.
  if (!_hasLevelEnded && (IsPlaying() || _currentState == GameState::GoToLobby)) LogLevelEnd(EndGameStatus::OUT_GAME);
}

void CampaignService::CheckShowNewBlockIntros(int level, const Action& onClosePopup) {
  const auto element = _newElements.TryGetNewBlockType(level);
  if (!element) return;
  const ModalNewElementData data{element->title, element->description,
                                 AssetService::LoadNewElementIcon(element->elementType)};
  UIService::OpenModal<ModalType::modal_new_element>(data, {.onClose = onClosePopup});
}

}  // namespace zv
