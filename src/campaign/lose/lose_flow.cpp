/*
 * Carries out what the player picks in the popups of a lost level: it takes the payment, then
 * revives, restarts or goes back to the lobby. ShowPopupTimeUp opens the revive offer with
 * handlers from here as its callbacks, and a refusal there leads through HandleCancelBuy to the
 * lose popup, which gets handlers of its own. No state is kept here, so each handler asks the
 * services anew.
 */
#include "campaign/lose/lose_flow.h"

#include "analytics/firebase_tracker.h"
#include "campaign/hearts/buy_heart_result.h"
#include "campaign/hearts/heart_config_data.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_service.h"
#include "campaign/level/restart_flow.h"
#include "campaign/lose/activity_time_up.h"
#include "campaign/lose/modal_lose.h"
#include "campaign/lose/streak_at_stake.h"
#include "campaign/money/money_service.h"
#include "campaign/resources/resource_service.h"
#include "core/ads/ad_policy.h"
#include "core/config/config_service.h"
#include "playerdata/services/player_service.h"
#include "ui/audio/audio_utils.h"
#include "ui/localization/localize_service.h"
#include "ui/modals/minishop.h"
#include "ui/scene/navigation_helper.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

CampaignService& Campaign() { return PlayerService::CampaignService(); }

// The lose popup.

void HandleRetry() {
  LogLevelButton("try_again");
  RestartFlow::RestartLevel(InterstitialAdPlacement::lose_inter);
}

/// A player who has just paid for hearts is spared the interstitial.
void RestartWithNewHearts() {
  UIService::CloseModal();
  RestartFlow::RestartLevel(std::nullopt);
}

// The price from the popup is not used: the heart service makes the purchase, and its result
// decides what follows. When the hearts are full or the coins too few, the lose popup stays open
// and the player can still choose another way.
void HandleRefill(int /*price*/) {
  const BuyHeartResult result = PlayerService::HeartService().BuyFullHeart();
  if (result == BuyHeartResult::FULL) return UIService::ShowToast(Localized("heart_full"));
  if (result == BuyHeartResult::NOT_ENOUGH_MONEY) return OpenMinishop();
  RestartWithNewHearts();
}

void HandleWatchAdGetHeart() {
  Ads().ShowRewardedAd(RewardedAdPlacement::rv_extralife, [](bool paid) {
    if (!paid) return;
    // The heart is added before the level starts again, and only for an ad that has paid.
    ResourceService::Add({ResourceType::heart, 0, 1}, "ads_life", Campaign().LevelTracking());
    AudioUtils::PlaySound(SoundEffectName::ui_battlepass_key_get).Forget();
    RestartWithNewHearts();
  });
}

void HandleQuit() {
  Campaign().EndGameplaySession();
  NavigationHelper::GotoLobby().Forget();
}

// The revive offer.

void CloseOfferAndRevive(ReviveType reviveType) {
  // The close is not awaited, so the level can be going again while the offer is still on its way
  // out.
  UIService::CloseActivity(ActivityType::activity_time_up).Forget();
  Campaign().Revive(reviveType);
}

void ReviveByPack() {
  BalloonRiseStreak().TrackMilestoneSave(RuziZazivaSaveAction::revive_pack);
  // As a rule the offer has already revived, when the pack's rewards were shown.
  if (Campaign().CurrentState() == GameState::Lose) Campaign().Revive(ReviveType::AddCapacity);
}

void ReviveByAd(ReviveType reviveType) {
  BalloonRiseStreak().TrackMilestoneSave(RuziZazivaSaveAction::reward_ad);
  Campaign().DataPlayer().SetRevivedbyAds(true);
  CloseOfferAndRevive(reviveType);
}

void ReviveByCoins(ReviveType reviveType, int popupId) {
  const int price = Campaign().RevivePrice();
  // Too few coins end the purchase before anything is tracked or taken. The offer is not closed,
  // so the player can come back to it from the shop.
  if (!MoneyService::IsHaveEnoughMoney(MoneyType::coin, price)) return OpenMinishop();
  BalloonRiseStreak().TrackMilestoneSave(RuziZazivaSaveAction::coin);
  ResourceService::Sub(Coins(price), "revive", Campaign().LevelTracking());
  AudioUtils::PlaySound(SoundEffectName::ui_pathfull_continue).Forget();
  CloseOfferAndRevive(reviveType);
  // The number is that of the view in which the player paid: from the first view the name is
  // confirm_revive_coin_1_complete.
  LogLevelButton(fmt::format("confirm_revive_coin_{0}_complete", popupId));
}

void HandleOnClickContinue(bool isAds, ReviveType reviveType, int popupId) {
  if (isAds) return ReviveByAd(reviveType);
  ReviveByCoins(reviveType, popupId);
}

// Turns the refusal into a loss. Until this point no heart has been taken and no end has been
// logged, since the level could still be revived.
void HandleCancelBuy() {
  const ModalLoseData data{.currentLevel = Campaign().CurrentLevelIndex(),
                           .onRetry = HandleRetry,
                           .onRefill = HandleRefill,
                           .onWatchAd = HandleWatchAdGetHeart,
                           .onQuit = HandleQuit,
                           .refillPrice = ConfigService::Get<HeartConfigData>().CoinToByHeart()};
  // The heart has to go before the popup opens, because ModalLose chooses between retry and refill
  // by the hearts it finds. A player on the last heart would otherwise be offered a retry with it.
  PlayerService::HeartService().UseHeart();
  UIService::OpenModal<ModalType::modal_lose>(data);
  Campaign().LogLevelEnd(EndGameStatus::LOSE);
  FirebaseTracker::LogButtonClick("level_play", "pop_up_revive", Campaign().LevelTracking() + "_4");
}

}  // namespace

Task<> LoseFlow::ShowPopupTimeUp() {
  // Awaited, so that the popups still open are gone before the offer comes up.
  co_await UIService::CloseAllModalsAsync();
  const ModalPathFullData offer{.onPurchaseRevivePack = ReviveByPack,
                                .onContinute = HandleOnClickContinue,
                                .onCancel = HandleCancelBuy,
                                .price = Campaign().RevivePrice(),
                                .levelTracking = Campaign().LevelTracking()};
  co_await UIService::OpenActivity<ActivityType::activity_time_up>(offer);
}

}  // namespace zv
