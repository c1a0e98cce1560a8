/*
 * Builds the popup that sells a booster, with a card for an ad and a card for coins. Initialize
 * stores the argument, builds the nodes, and then sets what shows by two questions: whether an ad
 * may be offered and whether the coins cover the price. Both sale paths end in the opener's onBuy,
 * which does the actual trade, so no coins or boosters change hands here. The replay control is
 * hidden at opening and comes back in DidExit.
 */
#include "campaign/boosters/modal_buy_booster.h"

#include "analytics/applovin_tracker.h"
#include "analytics/firebase_tracker.h"
#include "campaign/level/campaign_service.h"
#include "campaign/money/money_change.h"
#include "campaign/money/money_service.h"
#include "campaign/resources/mini_pack.h"
#include "campaign/screen/game_play_screen.h"
#include "core/ads/ad_policy.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/safe_area.h"
#include "playerdata/services/player_service.h"
#include "ui/animation/attention_bounce.h"
#include "ui/counters/currency_ui.h"
#include "ui/counters/top_bar_layout.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr float kMiniPackScale = 0.92f;

// Asked afresh at each use, since watching an ad can change the answer.
bool CanOfferAd() { return Ads().CanShowRewardAdsInDay(RewardedAdPlacement::rv_booster); }

}  // namespace

Task<> ModalBuyBooster::Initialize(ModalBuyBoosterData args) {
  _data = std::move(args);
  // Has to come first: the steps below use _adChoice, _buyBtn and _miniPack, which BuildOffer
  // sets.
  BuildOffer();

  _adChoice->SetActive(CanOfferAd());
  if (CanOfferAd()) ApplovinTracker::LogRewardedAdOpportunity(RewardedAdPlacement::rv_booster);
  CheckMiniPack();
  // Coins can arrive while the modal is open, and the packs must then go away. With a price of
  // 900, they show at 850 coins and hide at 950.
  WorldMessenger::Sub<MoneyChange>(this, &ModalBuyBooster::CheckMiniPack);
  // The target is picked once, at opening. Its own scale is passed as the base of the bounce,
  // because the packs rest at kMiniPackScale and not at full size.
  Node& affordable = CanAfford() ? *_buyBtn : *_miniPack;
  affordable.Add<AttentionBounce>(affordable.LocalScale().x, BounceTuning{_bounceDuration, _bounceInterval,
                                                                          CanAfford() ? _btnSquash : _packSquash});
  GamePlayScreen::ShowReplay(false);
  return {};
}

void ModalBuyBooster::DidExit() { GamePlayScreen::ShowReplay(true); }

void ModalBuyBooster::BuildOffer() {
  Node& safe = GetNode().AddChild("safe_area");
  safe.Add<SafeArea>();
  Node& coins = safe.AddChild("coins")
                    .Anchor(anchor::kTopLeft)
                    .At(level_top_bar_layout::kCoins.x, level_top_bar_layout::kCoins.y);
  coins.Add<CurrencyUI>();
  coins.SetSize(level_top_bar_layout::kCoinsSize);

  Node& column = kit::Column(GetNode(), "column", 30);
  const auto dialog = kit::Dialog(column, _data.boosterName, 1200, Bind(this, &Modal::Close));
  Node& stage = dialog.content.AddChild("stage").Anchor(anchor::kTop).At(0, -170);
  kit::SunRays(stage, "rays").Sized(440, 440);
  kit::Picture(stage, "icon", _data.boosterIcon).Sized(280, 280);
  kit::Label(dialog.content, "description", _data.boosterDescription).Anchor(anchor::kTop).At(0, -440).Sized(740, 140);

  Node& choices = kit::Row(dialog.content, "choices", 30).Anchor(anchor::kBottom).At(0, 215);
  _adChoice = AddChoice(choices, "ad_offer", _data.NumerbuyAds);
  kit::TextButton(*_adChoice, "watch_ad", Localized("booster_free"), kit::Tone::Yellow, Art("Kit/icon_video"))
      .At(0, -115)
      .Sized(340, 140)
      ->OnClick.Connect(this, &ModalBuyBooster::WatchAd);
  // The wobble has a node of its own, which leaves the button's scale to the press.
  _buyBtn = AddChoice(choices, "coin_offer", _data.Numerbuy).AddChild("wobble").At(0, -115);
  // The press goes to onBuy whatever the coins, so the opener handles a player who is short. An
  // empty std::function throws when called, so onBuy must be set.
  kit::PriceButton(*_buyBtn, "buy", "", std::to_string(_data.boosterPrice))
      .Sized(340, 140)
      ->OnClick.Connect(this, [this] { _data.onBuy(false); });

  _miniPack = column.AddChild("mini_pack").Sized(1000, 460).SetLocalScale(kMiniPackScale);
  AddMiniPack(*_miniPack, MiniPackLocation::buy_booster);
}

Node& ModalBuyBooster::AddChoice(Node& row, std::string name, int quantity) const {
  Node& card = kit::Well(row, std::move(name)).Sized(385, 420);
  kit::Picture(card, "icon", _data.boosterIcon).At(-55, 85).Sized(170, 170);
  kit::Label(card, "quantity", fmt::format("x{}", quantity), kit::kTitle).At(95, 65).Sized(140, 100);
  return card;
}

bool ModalBuyBooster::CanAfford() const { return MoneyService::IsHaveEnoughMoney(MoneyType::coin, _data.boosterPrice); }

void ModalBuyBooster::CheckMiniPack() { _miniPack->SetActive(!CanAfford()); }

// The click is logged before the ad is requested, so it counts even if no reward follows.
void ModalBuyBooster::WatchAd() {
  FirebaseTracker::LogBoosterClickedAd(_data.boosterType, PlayerService::CampaignService().LevelTracking(),
                                       _data.placement);
  Ads().ShowRewardedAd(RewardedAdPlacement::rv_booster, Bind(this, &ModalBuyBooster::OnAdEnded),
                       std::string(NameOf(_data.placement)));
}

void ModalBuyBooster::OnAdEnded(bool rewarded) {
  // Without a reward nothing is sold, and the modal stays as it was for another try.
  if (!rewarded) return;
  _data.onBuy(true);
  // onBuy may have closed the modal, so its nodes may be touched only after the IsDestroyed check.
  // If it is still open, the ad card stays only while another ad may be offered.
  if (!IsDestroyed()) _adChoice->SetActive(CanOfferAd());
}

}  // namespace zv
