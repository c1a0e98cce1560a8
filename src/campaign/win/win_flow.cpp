/*
 * Decides what follows a win and runs it step by step. CheckWinFlowPopups fills the queue, and
 * ExecuteAfterWinActions takes one step from it; the celebration calls back there when it closes,
 * which brings up the win popup. From the popup, its two callbacks lead on to the next level, in
 * one case by way of an offer to remove ads. The session's token ends the waits when the session
 * is cancelled.
 */
#include "campaign/win/win_flow.h"

#include "campaign/level/campaign_service.h"
#include "campaign/win/modal_pre_win.h"
#include "campaign/win/modal_win.h"
#include "core/ads/ad_policy.h"
#include "core/messenger/world_messenger.h"
#include "core/types/product_position.h"
#include "engine/navigation/containers.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "ui/overlay/transition_ui.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr int kPreWinMilliseconds = 3000;
constexpr float kMillisecondsPerSecond = 1000;
constexpr float kContainerWaitSeconds = 1;

// Both ends count, and -1 means no upper end: 10 to 20 takes in levels 10 and 20, while 10 to -1
// takes in 10 and all above.
bool AppliesTo(const UIWinFlowConfig& flow, int level) {
  return flow.isTrigger && level >= flow.levelStart && (flow.levelEnd == -1 || level <= flow.levelEnd);
}

// Gives up after one second of real time, so neither a paused game clock nor a container stuck in
// transition can hold the flow for good.
Task<> WaitModalContainerIdle(CancelToken session) {
  const auto isIdle = [] { return !ViewContainer::Named<ModalContainer>(ContainerKey::kModals).IsInTransition(); };
  return WaitUntilOrTimeout(isIdle, kContainerWaitSeconds, TimeMode::Real, std::move(session));
}

/// A container in transition would drop the next opening.
Task<> ClearModals(CancelToken session) {
  co_await WaitModalContainerIdle(session);
  co_await UIService::CloseAllModalsAsync();
  co_await WaitModalContainerIdle(session);
  // Throws if the session ended during the waits, so the caller does not go on to open a modal.
  session.ThrowIfCancelled();
}

}  // namespace

// Starts from an empty queue, so steps left from an earlier win cannot run. The instant flow takes
// precedence and queues no popup; otherwise the celebration is optional and the win popup always
// comes last.
void WinFlow::CheckWinFlowPopups(int wonLevel) {
  Clear();
  const UIGameFlowRemoteConfig& flows = MFirebaseRemoteConfig::GetUIGameFlowRemoteConfig();
  if (AppliesTo(flows.instanceWinFlowConfig, wonLevel)) {
    _actions.emplace_back([this] { CollectAndGoOn(); });
    return;
  }
  if (AppliesTo(flows.uIWinFlowConfig, wonLevel)) {
    _actions.emplace_back(
        [this] { AutoCloseModalAsync(kViewKey<ModalType::modal_pre_win>, kPreWinMilliseconds).Forget(); });
  }
  _actions.emplace_back([this] { ShowPopupWin().Forget(); });
}

void WinFlow::ExecuteAfterWinActions() {
  if (!_campaign.HasSession() || _actions.empty()) return;
  // Moved out and removed before it runs, because a step can lead back here or refill the queue.
  const Action action = std::move(_actions.front());
  _actions.pop_front();
  action();
}

// No win popup takes part in this path, so the coins are paid here, undoubled.
void WinFlow::CollectAndGoOn() {
  _campaign.GrantWinCoins(_campaign.LastWinCoins(), "level_pass");
  _campaign.NextLevel(false).Forget();
}

Task<> WinFlow::AutoCloseModalAsync(ModalKey<> key, int delayMilliseconds) {
  const CancelToken session = _campaign.SessionToken();
  co_await ClearModals(session);
  co_await UIService::OpenModalAsync(key, {.onClose = [this] { ExecuteAfterWinActions(); }});
  const Ref<Modal> modal(UIService::GetModal(key.Value()));
  // If the modal did not open, its close callback cannot carry the flow on, so the next step is
  // run directly.
  if (!modal) co_return ExecuteAfterWinActions();

  if (delayMilliseconds > 0) co_await Delay(static_cast<float>(delayMilliseconds) / kMillisecondsPerSecond, session);
  // A tap may have closed the modal during the delay, so the reference is tested again.
  if (modal) co_await UIService::ForceCloseModalAsync(modal, false);
}

Task<> WinFlow::ShowPopupWin() {
  const ModalWinData data{.onNextLevel = [this] { HandleClickNextLevel(); },
                          .onClickAd = [this] { HandleWatchAdsX2(); },
                          .winCoin = _campaign.LastWinCoins(),
                          .coinMultiplier = _campaign.GetLastWinRewardMultiplier(ResourceType::money),
                          .dusterMultiplier = _campaign.GetLastWinRewardMultiplier(ResourceType::halloween_duster),
                          .canX2Coin = _campaign.CurrentLevelIndex() > _campaign.GetLevelUnlockX2RewardCoin(),
                          .winDifficulty = _campaign.LastWinDifficulty()};
  co_await ClearModals(_campaign.SessionToken());
  WorldMessenger::Pub(BlockUIMessage{.IsBlock = false});
  UIService::OpenModal<ModalType::modal_win>(data);
}

void WinFlow::HandleClickNextLevel() {
  if (Ads().TryConsumeRemoveAdsPopup(InterstitialAdPlacement::win_inter)) {
    ShowRemoveAdsPopupThenNextLevel().Forget();
  } else {
    CoverAndNextLevel(false).Forget();
  }
}

// The win popup has shown the ad and paid the doubled coins already.
void WinFlow::HandleWatchAdsX2() { CoverAndNextLevel(false).Forget(); }

Task<> WinFlow::ShowRemoveAdsPopupThenNextLevel() {
  co_await UIService::OpenModalAsync<ModalType::modal_remove_ads>(
      ProductPosition::win, {.closeWhenClickOnBackDrop = true,
                             .onClose = [this] { CoverAndNextLevel(true).Forget(); },
                             .trackingSource = "win"});
  // Without a popup there is no close to wait for, so the flow goes on at once, with the flag
  // false.
  if (!UIService::GetModal(ModalType::modal_remove_ads)) co_await CoverAndNextLevel(false);
}

// The screen is covered first, so the popup's closing and the change of level happen out of sight.
Task<> WinFlow::CoverAndNextLevel(bool afterRemoveAdsPopup) {
  co_await TransitionUI::Instance().CoverAsync();
  co_await UIService::CloseModalAsync(false);
  co_await _campaign.NextLevel(afterRemoveAdsPopup);
}

}  // namespace zv
