/*
 * Runs the popup that refills hearts for coins or gives one for an ad. Build makes the nodes, and
 * Initialize places the coin counter, subscribes to heart changes and fills in the price and the
 * stock. HeartService does the trade and returns a result, which decides between a toast, a reward
 * popup and the minishop. The message it publishes redraws the stock and sets _isBuy, which tells
 * DidExit whether the visit counts as cancelled.
 */
#include "campaign/hearts/modal_buy_heart.h"

#include "analytics/applovin_tracker.h"
#include "campaign/hearts/heart_changed_message.h"
#include "campaign/hearts/heart_config_data.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/profile/player_profile.h"
#include "campaign/screen/game_play_screen.h"
#include "core/ads/ad_policy.h"
#include "core/config/config_service.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/safe_area.h"
#include "playerdata/services/player_service.h"
#include "ui/counters/currency_ui.h"
#include "ui/counters/heart_container.h"
#include "ui/counters/heart_currency_ui.h"
#include "ui/counters/top_bar_layout.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/modals/minishop.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

HeartService& Hearts() { return PlayerService::HeartService(); }

bool CanOfferAd() { return Ads().CanShowRewardAdsInDay(RewardedAdPlacement::rv_extralife); }

// Also shown during unlimited hearts, because the service answers FULL for both cases.
void SayHeartsAreFull() { UIService::ShowToast(Localized("heart_full")); }

}  // namespace

void ModalBuyHeart::Build() {
  const auto dialog = kit::Dialog(GetNode(), Localized("heart_title"), 1060, Bind(this, &Modal::Close), kit::Tone::Red);
  Node& safe = GetNode().AddChild("safe_area");
  safe.Add<SafeArea>();
  _coins = safe.AddChild("coins");
  _coins->Add<CurrencyUI>();
  Node& well = kit::Well(dialog.content, "stock").Anchor(anchor::kTop).At(0, -195).Sized(780, 350);
  _heartContainer = well.AddChild("hearts").At(0, 65).Add<HeartContainer>();
  _unlimited = kit::Picture(well, "unlimited", "SpecialIcon_Atlas/unlimited_heart").At(0, 65).Sized(190, 190).GetNode();
  well.AddChild("heart_counter").At(10, -90).Add<HeartCurrencyUi>(false);

  Node& buttons = kit::Column(dialog.content, "buttons", 30).Anchor(anchor::kBottom).At(0, 215);
  // The price stays blank until FillData, as it is read in Initialize.
  _btnBuyGold = kit::PriceButton(buttons, "refill", Localized("heart_refill"), "").Sized(640, 160);
  _btnBuyGold->OnClick.Connect(this, &ModalBuyHeart::OnBuyHeartClicked);
  const auto ad =
      kit::TextButton(buttons, "watch_ad", Localized("heart_one_more"), kit::Tone::Yellow, Art("Kit/icon_video"));
  ad.Sized(640, 160)->OnClick.Connect(this, &ModalBuyHeart::OnWatchAdClicked);
  _btnAd = ad.GetNode();
}

Task<> ModalBuyHeart::Initialize(ModalBuyHeartData args) {
  _data = std::move(args);
  // In a level the counter takes the top-left corner, as in the other popups of a level; in the lobby it stands on the
  // top bar's own counter, which the backdrop dims.
  _inLevel = GamePlayScreen::Current() != nullptr;
  if (_inLevel) {
    _coins->Anchor(anchor::kTopLeft).At(level_top_bar_layout::kCoins.x, level_top_bar_layout::kCoins.y);
    _coins->SetSize(level_top_bar_layout::kCoinsSize);
    // Matched in DidExit under the same _inLevel flag, which is stored so that both ends agree
    // even if the current screen changes in between.
    GamePlayScreen::ShowReplay(false);
  } else {
    const bool hasAvatar = PlayerProfile().IsUnlocked();
    _coins->Anchor(anchor::kTop).At(top_bar_layout::CountersFor(hasAvatar).coinsX, top_bar_layout::kY);
    _coins->SetSize(top_bar_layout::kCoinsSize);
  }
  // Read once for the label; the service reads the configured price again when the player buys.
  _price = ConfigService::Get<HeartConfigData>().CoinToByHeart();
  WorldMessenger::Sub<HeartChangedMessage>(this, &ModalBuyHeart::HandleBuyHeart);
  FillData();
  return {};
}

void ModalBuyHeart::FillData() {
  InitHeartContainer();
  _btnBuyGold->SetPrice(std::to_string(_price));
  _btnAd->SetActive(CanOfferAd());
  // Logged when the offer is first shown, not when the button is refreshed after an ad.
  if (CanOfferAd()) ApplovinTracker::LogRewardedAdOpportunity(RewardedAdPlacement::rv_extralife);
}

void ModalBuyHeart::DidExit() {
  if (_inLevel) GamePlayScreen::ShowReplay(true);
  // A purchase sets _isBuy through HeartChangedMessage, so closing afterwards does not call
  // onCacelBuy.
  if (!_isBuy && _data.onCacelBuy) _data.onCacelBuy();
}

void ModalBuyHeart::InitHeartContainer() {
  const bool isUnlimited = Hearts().IsInHeartInfinity();
  // The unlimited picture and the row of hearts share one place in the well, so exactly one of
  // them is active.
  _unlimited->SetActive(isUnlimited);
  _heartContainer->GetNode().SetActive(!isUnlimited);
  // Filled in even while hidden, with the count and maximum of the moment.
  _heartContainer->Initilaize(Hearts().GetValueHeart(), Hearts().MaxHeart());
}

void ModalBuyHeart::HandleBuyHeart() {
  _isBuy = true;
  InitHeartContainer();
}

void ModalBuyHeart::OnBuyHeartClicked() {
  const BuyHeartResult result = Hearts().BuyFullHeart();
  if (result == BuyHeartResult::FULL) return SayHeartsAreFull();
  // The refill is done by now, so the whole maximum is shown as the reward, however many hearts
  // were missing.
  if (result == BuyHeartResult::BY_COIN) return Celebrate(Hearts().MaxHeart(), result);
  // What remains is NOT_ENOUGH_MONEY. This modal stays open under the shop and hears when it
  // closes.
  OpenMinishop(Bind(this, &ModalBuyHeart::OnCloseMiniShop));
}

void ModalBuyHeart::OnCloseMiniShop() {
  // Silent if no heart change has been seen, so leaving the shop with nothing leaves the opener
  // untold.
  if (_isBuy && _data.onBuyHeart) _data.onBuyHeart(BuyHeartResult::BY_IAP);
}

void ModalBuyHeart::OnWatchAdClicked() { Hearts().BuyHeartByAds(Bind(this, &ModalBuyHeart::OnAdResult)); }

void ModalBuyHeart::OnAdResult(BuyHeartResult result) {
  if (result == BuyHeartResult::FULL) return SayHeartsAreFull();
  // An ad without a reward arrives as NOT_ENOUGH_MONEY and is passed over without a message; it
  // does not lead to the shop, as it does for coins.
  if (result != BuyHeartResult::BY_ADS) return;
  Celebrate(1, result);
  // This ad may have been the last one on offer, so the button is checked again.
  _btnAd->SetActive(CanOfferAd());
}

void ModalBuyHeart::Celebrate(int hearts, BuyHeartResult result) {
  // Holds copies of the callback and the result and not the modal, so the report still works if
  // the modal is gone when the reward popup closes.
  const auto report = [onBuyHeart = _data.onBuyHeart, result] {
    if (onBuyHeart) onBuyHeart(result);
  };
  UIService::ShowReward({ResourceType::heart, 0, hearts}, {.onClosePopup = report, .pubEventAfterClose = true});
}

}  // namespace zv
