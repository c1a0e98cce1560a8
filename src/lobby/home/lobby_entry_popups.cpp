/*
 * Builds the chain of popups for an entry to the home sheet and leads from one to the next. A pass
 * over the services turns what is due into actions on a queue. Each action opens its modal or
 * passes its turn, and has to hand control back to the queue, by a callback or a direct call, or
 * the popups behind it stay unopened. Some conditions are tested at entry, some when the turn
 * comes, and some at both times, since an action may wait behind several modals.
 */
#include "lobby/home/lobby_entry_popups.h"

#include "commerce/notifications/mobile_notification_service.h"
#include "commerce/notifications/modal_noti_permission.h"
#include "commerce/rate_us/modal_rate_us.h"
#include "commerce/rate_us/rate_us_service.h"
#include "commerce/shop/offers/modal_black_friday.h"
#include "commerce/shop/offers/modal_halloween_offer.h"
#include "commerce/shop/offers/modal_remove_ads.h"
#include "commerce/shop/offers/modal_starter_pack.h"
#include "commerce/shop/shop_unlock_feature_service.h"
#include "core/log/log_helper.h"
#include "events/balloon_rise/balloon_rise_lobby_button.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/balloon_rise/modal_balloon_rise_banner.h"
#include "events/boat_race/boat_race_lobby_button.h"
#include "events/boat_race/boat_race_service.h"
#include "events/boat_race/modal_boat_race_banner.h"
#include "events/sky_race/modal_sky_race_banner.h"
#include "events/sky_race/sky_race_lobby_button.h"
#include "events/sky_race/sky_race_service.h"
#include "lobby/home/lobby_event_buttons.h"
#include "lobby/home/win_streak_point_animation.h"
#include "lobby/profile/avatar_ui.h"
#include "lobby/profile/modal_user_profile.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "seasonal/chain_offer/chain_offer_lobby_button.h"
#include "seasonal/chain_offer/chain_offer_service.h"
#include "seasonal/chain_offer/views/modal_chain_offer.h"
#include "seasonal/halloween/halloween_lobby_button.h"
#include "seasonal/halloween/halloween_service.h"
#include "seasonal/halloween/views/modal_halloween_main.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/season_pass/views/modal_battle_pass.h"
#include "seasonal/season_pass/views/modal_battle_pass_bonus_bank.h"
#include "seasonal/season_pass/views/modal_battle_pass_new_season.h"
#include "seasonal/win_streak/modal_win_streak_banner.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/rewards/modal_show_rewards.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

// The time is up but the event still counts as open, which is how a season that waits to be
// settled is recognised.
bool HasSeasonEnded() {
  const BattlePassService& pass = PlayerService::BattlePassService();
  return pass.IsEventTimeEnd() && pass.IsOpenEvent();
}

}  // namespace

void LobbyEntryPopups::EnqueueDuePopups() {
  // The limit of one invitation is per entry, so the flag starts afresh even if the queue still
  // holds an older banner.
  _isJoinBannerQueued = false;
  CheckShowPopupPendingRewards();
  CheckForcedProfile();
  // From here to the balloon banner the order is the precedence: the first event whose invitation
  // is due takes the entry's single place. If Halloween and the boat race are both due,
  // Halloween's is queued and the race's is dropped for this entry.
  CheckTriggerWinStreak();
  CheckForcedHalloween();
  CheckRaceBanner(PlayerService::SkyRaceService(), kViewKey<ModalType::modal_sky_race_banner>, _buttons->skyRace);
  CheckRaceBanner(PlayerService::BoatRaceService(), kViewKey<ModalType::modal_boat_race_banner>, _buttons->boatRace);
  CheckBalloonRiseBanner();
  CheckSeasonEnd();
  _queue.EnqueueEndOfEventPopups();

  CheckLobbyOffers();
  CheckRateUs();
  CheckChainOffer();
  EnqueueHalloweenOffer();
  CheckNotificationPermission();
}

Action LobbyEntryPopups::ContinueAfter(Action refresh) {
  return Bind(this, [this, refresh = std::move(refresh)] {
    // The refresh comes first, so the lobby is up to date when the next popup opens.
    refresh();
    _queue.ExecuteOpenActions();
  });
}

// Win streak and balloon rise are asked at each entry, the two races only while their event is
// open, and Halloween only once its lobby state is hidden.
void LobbyEntryPopups::CheckShowPopupPendingRewards() {
  EnqueueRewards(PlayerService::WinStreakService().TryClaimPendingRewards());
  if (auto& skyRace = PlayerService::SkyRaceService(); skyRace.IsOpenEvent())
    EnqueueRewards(skyRace.TryClaimRewardLastEvent());
  if (auto& boatRace = PlayerService::BoatRaceService(); boatRace.IsOpenEvent())
    EnqueueRewards(boatRace.TryClaimRewardLastEvent());
  EnqueueRewards(PlayerService::BalloonRiseService().TryClaimRewardLastEvent());
  if (auto& halloween = PlayerService::HalloweenService(); halloween.GetLobbyState() == HalloweenLobbyState::hidden)
    EnqueueRewards(halloween.TryClaimPendingRewards());
}

void LobbyEntryPopups::EnqueueRewards(std::optional<std::vector<ResourceItem>> rewards) {
  // No value and an empty list are treated alike, so no reward window opens without content.
  if (rewards && !rewards->empty())
    _queue.EnqueueOpenModalAction(kViewKey<ModalType::modal_show_rewards>, {}, std::move(*rewards));
}

void LobbyEntryPopups::CheckForcedProfile() {
  if (!PlayerService::UserProfileService().CanForceShowProfile()) return;
  _queue.EnqueueOpenAction([this] {
    OpenLobbyModal(kViewKey<ModalType::modal_user_profile>, ContinueAfter([this] { _avatar->LoadAvatar(); }), {});
  });
}

bool LobbyEntryPopups::TryEnqueueJoinBanner(bool isDue, Action open) {
  // False means either not due or the place already taken; a caller can't tell which from the
  // result.
  if (!isDue || _isJoinBannerQueued) return false;
  _isJoinBannerQueued = true;
  _queue.EnqueueOpenAction(std::move(open));
  return true;
}

void LobbyEntryPopups::CheckTriggerWinStreak() {
  WinStreakService& streak = PlayerService::WinStreakService();
  // While the event is open, the final reward's claim ends the matter. Once it is closed, only a
  // reward still to be had leads further, and its claim is prepared at once, before anything is
  // queued.
  if (streak.IsOpenEvent()) {
    if (streak.HasClaimedFinalReward()) return;
  } else {
    if (!streak.HasRewardAfterEventEnd()) return;
    streak.PrepareClaimAfterEventEnd();
  }
  const bool isInvited = TryEnqueueJoinBanner(streak.CanShowBanner(), [this, &streak] {
    // Marked when the banner opens and not when it is queued, so a turn that never comes doesn't
    // count as a showing.
    streak.SetBannerShown();
    UIService::OpenModal<ModalType::modal_win_streak_banner>(_queue.Continuation());
  });
  // This is the first check to ask for the place, so isInvited is false here just when no banner
  // is due. An entry thus queues the banner or the points' animation, not both.
  if (!isInvited && streak.HasPointNeedToAdd())
    _queue.EnqueueOpenAction([this] { _winStreakPoints->Play(_queue.Continuation()).Forget(); });
}

void LobbyEntryPopups::CheckForcedHalloween() {
  TryEnqueueJoinBanner(PlayerService::HalloweenService().GetLobbyState() == HalloweenLobbyState::notStart, [this] {
    OpenLobbyModal(kViewKey<ModalType::modal_halloween_main>,
                   ContinueAfter([this] { _buttons->halloween->Initialize(); }));
  });
}

void LobbyEntryPopups::CheckRaceBanner(RaceEventService& race, ModalKey<Action> banner,
                                       const Ref<RaceEventLobbyButton>& button) {
  // The button is captured by copy because the action runs after this call has returned. The race
  // is captured by reference, so the service has to outlive the queued action.
  TryEnqueueJoinBanner(race.IsOpenEvent() && race.CanShowPopup(), [this, &race, banner, button] {
    // Unlike the banners that use ContinueAfter, a finished race banner skips the event popups in
    // place of simply continuing.
    const Action onFinish = Bind(this, [this, button] {
      button->Refresh();
      _queue.SkipEventPopups();
    });
    OpenLobbyModal(banner, {}, onFinish);
    race.ShowPopup();
  });
}

void LobbyEntryPopups::CheckBalloonRiseBanner() {
  BalloonRiseService& balloon = PlayerService::BalloonRiseService();
  TryEnqueueJoinBanner(balloon.CanShowPopup(), [this, &balloon] {
    // Read before ShowPopup, so the answer belongs to the state in which the banner came up.
    const bool canClose = balloon.CanCloseBanner();
    balloon.ShowPopup();
    UIService::OpenModal<ModalType::modal_balloon_rise_banner>(
        ContinueAfter([this] { _buttons->balloonRise->Refresh(); }), {.closeWhenClickOnBackDrop = canClose});
  });
}

void LobbyEntryPopups::CheckSeasonEnd() {
  if (!HasSeasonEnded()) return;
  _queue.EnqueueOpenAction([this] {
    // An interrupted entry may have queued this already, and a second run would settle the season that the first began.
    if (!HasSeasonEnded()) return _queue.ExecuteOpenActions();
    OpenLobbyModal(kViewKey<ModalType::modal_battle_pass_new_season>, {}, Bind(this, &LobbyEntryPopups::SettleSeason));
  });
}

// Runs when the new season's modal reports back. Both claims concern the season that ended, so
// they must precede CheckOpenEvent, after which a new season may be running; the buttons are
// loaded after it to show the new state. With rewards, a bonus of 500 and isContinue true, the
// player sees the rewards, then the bonus bank with 500, then the battle pass.
void LobbyEntryPopups::SettleSeason(bool isContinue) {
  BattlePassService& pass = PlayerService::BattlePassService();
  std::vector<ResourceItem> rewards = pass.ClaimRewardsLastSeason();
  pass.SetCollectGoldEndEvent();
  const std::optional<int> bonusGold = pass.ClaimBonusBankGoldLastSeason();
  pass.CheckOpenEvent();
  _buttons->LoadEventButtons();

  const Action next = Bind(this, [this, bonusGold, isContinue] {
    if (!bonusGold) return _queue.ExecuteOpenActions();
    ShowBonusBank(*bonusGold, isContinue);
  });
  // Without rewards no popup would close to call next, so it is called directly.
  if (rewards.empty()) return next();
  UIService::ShowRewards(std::move(rewards), {.onClosePopup = next}).Forget();
}

void LobbyEntryPopups::ShowBonusBank(int gold, bool isContinue) {
  const Action next = Bind(this, [this, isContinue] {
    if (!isContinue) return _queue.ExecuteOpenActions();
    OpenLobbyModal(kViewKey<ModalType::modal_battle_pass>, Bind(&_queue, &LobbyPopupQueue::SkipEventPopups));
  });
  OpenLobbyModal(kViewKey<ModalType::modal_battle_pass_claim_bonus_bank>, next, gold);
}

void LobbyEntryPopups::CheckLobbyOffers() {
  // The table's order is the order of the popups, and more than one can be queued in the same
  // entry.
  constexpr std::pair<GameProductId, ModalKey<std::optional<ProductPosition>>> kOffers[] = {
      {GameProductId::starter_pack, kViewKey<ModalType::modal_starter_pack>},
      {GameProductId::remove_ad, kViewKey<ModalType::modal_remove_ads>},
      {GameProductId::black_friday, kViewKey<ModalType::modal_black_friday>}};
  for (const auto& [product, modal] : kOffers) {
    // The showing is used up here, at entry, not when the modal opens.
    if (PlayerService::ShopUnlockFeatureService().TryConsumePopup(product))
      _queue.EnqueueOpenModalAction(modal, {}, std::nullopt);
  }
}

void LobbyEntryPopups::CheckRateUs() {
  RateUsService& rateUs = PlayerService::RateUsService();
  // The condition is tested now, while OnShowPopup is handed to the queue and not called here.
  if (rateUs.CanShowPopup())
    _queue.EnqueueOpenModalAction(kViewKey<ModalType::modal_rate_us>, [&rateUs] { rateUs.OnShowPopup(); });
}

void LobbyEntryPopups::CheckChainOffer() {
  ChainOfferService& offer = PlayerService::ChainOfferService();
  if (!offer.CanShowPopup()) return;
  _queue.EnqueueOpenAction([this, &offer] {
    // Tested again because the offer may have lapsed while the action waited. Passing the turn has
    // to run the queue, or it would stop here.
    if (!offer.CanShowPopup()) return _queue.ExecuteOpenActions();
    offer.ShowPopup();
    OpenLobbyModal(kViewKey<ModalType::modal_chain_offer>, ContinueAfter([this] { _buttons->chainOffer->Refresh(); }));
  });
}

void LobbyEntryPopups::EnqueueHalloweenOffer() {
  // Queued at each entry without a test: asking uses up a showing, so the question waits until the
  // turn has really come.
  _queue.EnqueueOpenAction([this] {
    // The modal shows both packs, so both showings count.
    const bool first = PlayerService::ShopUnlockFeatureService().TryConsumePopup(GameProductId::trick_or_treat_1);
    // Kept as a statement of its own, since joining the two calls with || would leave the second
    // pack unconsumed whenever the first succeeds.
    const bool second = PlayerService::ShopUnlockFeatureService().TryConsumePopup(GameProductId::trick_or_treat_2);
    if (!first && !second) return _queue.ExecuteOpenActions();
    OpenLobbyModal(kViewKey<ModalType::modal_halloween_offer>, _queue.Continuation(), ProductPosition::none);
  });
}

void LobbyEntryPopups::CheckNotificationPermission() {
  MobileNotificationService& notifications = PlayerService::MobileNotificationService();
  const bool canShow = notifications.CanShowPermissionPopup();
  LogHelper::LogFormat("[NotiPermission] WillEnter canShow={0} {1}", canShow, notifications.PermissionPopupDebug());
  if (!canShow) return;
  _queue.EnqueueOpenAction([this, &notifications] {
    if (!notifications.CanShowPermissionPopup()) {
      LogHelper::Log("[NotiPermission] Tới lượt nhưng bỏ qua: " + notifications.PermissionPopupDebug());
      return _queue.ExecuteOpenActions();
    }
    LogHelper::Log("[NotiPermission] Mở modal_noti_permission");
    // Marked before the modal opens, so the showing counts however the player closes it.
    notifications.SetPermissionPopupShown();
    UIService::OpenModal<ModalType::modal_noti_permission>({.onClose = _queue.Continuation()});
  });
}

}  // namespace zv
