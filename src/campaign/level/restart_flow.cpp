/*
 * Takes the player from a replay request back to the start of the same level. Ask puts a question
 * first once the player has acted, OnConfirm decides whether hearts have to be offered, and
 * OnRestart ends the attempt and loads the level again. A flag passed down this chain says whether
 * clicks are reported, and it is set only where the question was shown.
 */
#include "campaign/level/restart_flow.h"

#include "analytics/firebase_tracker.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/hearts/modal_buy_heart.h"
#include "campaign/hearts/modal_buy_heart_data.h"
#include "campaign/level/campaign_service.h"
#include "campaign/lose/streak_at_stake.h"
#include "core/ads/ad_policy.h"
#include "playerdata/services/player_service.h"
#include "ui/modals/modal_confirm.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

void OnRestart(bool loseHeart) {
  CampaignService& campaign = PlayerService::CampaignService();
  UIService::CloseModal();
  campaign.LogLevelEnd(EndGameStatus::RETRY);
  // An attempt in which the player has not acted costs no heart, even when the caller asks for
  // one.
  if (loseHeart && campaign.HasPlayerActedThisLevel()) PlayerService::HeartService().UseHeart();
  RestartFlow::RestartLevel(InterstitialAdPlacement::restart_inter);
}

void OnBuyHeart(BuyHeartResult result, bool pushTracking) {
  if (pushTracking) LogLevelButton("confirm_restart");
  // Neither result restarts the level, so the attempt goes on as it was.
  if (result == BuyHeartResult::FULL || result == BuyHeartResult::NOT_ENOUGH_MONEY) return;
  if (pushTracking) LogLevelButton(result == BuyHeartResult::BY_ADS ? "confirm_restart_ad" : "confirm_restart_coin");
  // Only a purchase with coins spares the heart for this attempt. After an ad OnRestart gets true
  // and takes one.
  OnRestart(result != BuyHeartResult::BY_COIN);
}

void OnConfirm(bool pushTracking, const Action& onClosePopup) {
  const HeartService& hearts = PlayerService::HeartService();
  // On the last heart the player is offered more first, whether or not this attempt would cost it.
  if (hearts.IsInHeartInfinity() || hearts.GetValueHeart() != 1) {
    if (pushTracking) LogLevelButton("confirm_restart");
    return OnRestart(true);
  }
  const auto onCancel = [pushTracking, onClosePopup] {
    if (pushTracking) LogLevelButton("no_restart");
    if (onClosePopup) onClosePopup();
  };
  const ModalBuyHeartData offer{
      .onBuyHeart = [pushTracking](BuyHeartResult result) { OnBuyHeart(result, pushTracking); },
      .onCacelBuy = onCancel};
  UIService::OpenModal<ModalType::modal_buy_heart>(offer, {.closeWhenClickOnBackDrop = true});
}

}  // namespace

void RestartFlow::Ask(Action onClosePopup) {
  if (!PlayerService::CampaignService().HasPlayerActedThisLevel()) return OnConfirm(false, onClosePopup);
  // A running win streak turns the question into one of two steps.
  const ConfirmData question{.OnConfirm = [onClosePopup] { OnConfirm(true, onClosePopup); },
                             .OnCancel = onClosePopup,
                             .NumberOfSteps = WinStreak().IsInWinStreak() ? 2 : 1};
  UIService::OpenModal<ModalType::modal_confirm_restart>(
      question, {.closeWhenClickOnBackDrop = true, .onClose = std::move(onClosePopup)});
}

void RestartFlow::RestartLevel(std::optional<InterstitialAdPlacement> ad) {
  if (ad) Ads().ShowInterstitialAd(*ad);
  CampaignService& campaign = PlayerService::CampaignService();
  campaign.LoadLevel(campaign.GetCurrentLevelId());
}

void LogLevelButton(std::string_view name) {
  FirebaseTracker::LogButtonClick("level_play", name, PlayerService::CampaignService().LevelTracking());
}

}  // namespace zv
