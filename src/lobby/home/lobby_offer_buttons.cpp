/*
 * Fills one lobby column with four offer buttons, hidden at first, and shows or hides each by
 * asking the shop or the Halloween offer. Build creates the buttons and LoadButtons asks about all
 * four; while the component is enabled, messages about purchases, ad removal, Halloween and pack
 * locks repeat the question for the buttons they concern. Three buttons carry a countdown that
 * hides them when it ends. Which offers are running is not stored here, so a load can be repeated
 * at any time.
 */
#include "lobby/home/lobby_offer_buttons.h"

#include "commerce/ads/ads_messages.h"
#include "commerce/shop/offers/modal_black_friday.h"
#include "commerce/shop/offers/modal_halloween_offer.h"
#include "commerce/shop/offers/modal_remove_ads.h"
#include "commerce/shop/offers/modal_starter_pack.h"
#include "commerce/shop/shop_service.h"
#include "commerce/shop/shop_unlock_feature_service.h"
#include "core/messenger/world_messenger.h"
#include "core/time/time_service.h"
#include "events/framework/lobby_event_button.h"
#include "lobby/home/lobby_popup_queue.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_messages.h"
#include "seasonal/halloween/halloween_service.h"
#include "ui/buttons/time_button.h"

namespace zv {
namespace {

// `name` is both the node's name and the end of its picture's path: "remove_ads" draws
// "Lobby/offer_remove_ads". The button stays inactive until a load method finds its offer due.
Node& AddOffer(Node& column, const std::string& name, Action onClick) {
  const auto button = kit::BareButton(column, name);
  button->OnClick.Connect(std::move(onClick));
  Node& node = button.GetNode().SetSize(LobbyEventButton::kSize).SetActive(false);
  kit::Picture(node, "icon", "Lobby/offer_" + name).At(0, 14);
  return node;
}

// The TimeButton goes on the offer's own node, so hiding the TimeButton's node hides the whole
// offer.
TimeButton& WithCountdown(Node& offer) {
  auto& button = offer.Add<TimeButton>();
  button.TimeUI().GetNode().At(10, 24).Sized(206, 50);
  return button;
}

bool CanShow(GameProductId product) { return PlayerService::ShopUnlockFeatureService().CanShowButton(product); }

void CountDown(TimeButton& button, DateTime end, Action onEnd = {}) {
  // `onEnd` runs before the button is hidden, and may be empty. The callback holds the button by
  // reference, so it is bound to that button.
  button.SetData(end, {.onFinish = Bind(&button, [&button, onEnd = std::move(onEnd)] {
                         if (onEnd) onEnd();
                         button.GetNode().SetActive(false);
                       })});
}

}  // namespace

void LobbyOfferButtons::Build() {
  Node& column = GetNode();
  _btnStarterPack = WithCountdown(AddOffer(
      column, "starter_pack", [] { OpenLobbyModal(kViewKey<ModalType::modal_starter_pack>, {}, std::nullopt); }));
  // This offer has no end time to show, so it is kept as a plain node rather than a TimeButton.
  _btnRemoveAd =
      AddOffer(column, "remove_ads", [] { OpenLobbyModal(kViewKey<ModalType::modal_remove_ads>, {}, std::nullopt); });
  _btnHalloweenOffer =
      WithCountdown(AddOffer(column, "trick_or_treat", [] { ModalHalloweenOffer::Open(ProductPosition::none); }));
  _btnBlackFriday = WithCountdown(AddOffer(
      column, "black_friday", [] { OpenLobbyModal(kViewKey<ModalType::modal_black_friday>, {}, std::nullopt); }));
}

void LobbyOfferButtons::OnEnable() {
  const auto onSaleChanged = [this](const auto& message) {
    if (message.GameProductId == GameProductId::black_friday) LoadButtonBlackFriday();
  };
  // ActiveRemoveAdMessage is taken twice because it reloads two buttons. The lock and unlock
  // messages name a product, and `onSaleChanged` lets only Black Friday through.
  _subscriptions = {WorldMessenger::Sub<ShopBundlePurchasedMessage>(
                        this, [this](const ShopBundlePurchasedMessage& bought) { OnPurchased(bought.GameProductId); }),
                    WorldMessenger::Sub<ActiveRemoveAdMessage>(this, &LobbyOfferButtons::LoadButtonStarterPack),
                    WorldMessenger::Sub<ActiveRemoveAdMessage>(this, &LobbyOfferButtons::LoadButtonRemoveAd),
                    WorldMessenger::Sub<StartHalloweenEventMessage>(this, &LobbyOfferButtons::LoadButtonHalloweenOffer),
                    WorldMessenger::Sub<EndHalloweenEventMessage>(this, &LobbyOfferButtons::LoadButtonHalloweenOffer),
                    WorldMessenger::Sub<ShopUnlockPackMessage>(this, onSaleChanged),
                    WorldMessenger::Sub<ShopLockPackMessage>(this, onSaleChanged)};
}

// Messages sent while the component is disabled are not heard; the next LoadButtons makes up for
// them, as it asks about all four offers.
void LobbyOfferButtons::OnDisable() { PubSubExtension::UnsubscribeAll(_subscriptions); }

// The starter pack and the ad removal are reloaded together whichever of them was bought. Black
// Friday is reloaded after every purchase: buying trick_or_treat_1 refreshes the Halloween button
// and then Black Friday, and leaves the other two alone.
void LobbyOfferButtons::OnPurchased(GameProductId product) {
  if (product == GameProductId::trick_or_treat_1 || product == GameProductId::trick_or_treat_2) {
    LoadButtonHalloweenOffer();
  } else if (product == GameProductId::remove_ad || product == GameProductId::starter_pack) {
    LoadButtonStarterPack();
    LoadButtonRemoveAd();
  }
  LoadButtonBlackFriday();
}

void LobbyOfferButtons::LoadButtons() {
  LoadButtonRemoveAd();
  LoadButtonStarterPack();
  LoadButtonHalloweenOffer();
  LoadButtonBlackFriday();
}

void LobbyOfferButtons::LoadButtonRemoveAd() { _btnRemoveAd->SetActive(CanShow(GameProductId::remove_ad)); }

void LobbyOfferButtons::LoadButtonStarterPack() {
  const bool shows = CanShow(GameProductId::starter_pack);
  _btnStarterPack->GetNode().SetActive(shows);
  if (!shows) return;
  // When the time is up, the shop is told of the timeout first and the button is hidden after
  // that.
  CountDown(*_btnStarterPack, PlayerService::ShopService().GetTimeEndPack(GameProductId::starter_pack),
            [] { PlayerService::ShopService().SetProductTimeout(GameProductId::starter_pack); });
}

void LobbyOfferButtons::LoadButtonHalloweenOffer() {
  const bool shows = ModalHalloweenOffer::CanOpen();
  _btnHalloweenOffer->GetNode().SetActive(shows);
  // The service gives the time left, while CountDown wants the moment of the end. With two hours
  // left at 10:00, the button counts down to 12:00.
  if (shows)
    CountDown(*_btnHalloweenOffer, TimeService::CurrentTime() + PlayerService::HalloweenService().GetTimeRemaining());
}

void LobbyOfferButtons::LoadButtonBlackFriday() {
  const bool shows = CanShow(GameProductId::black_friday);
  _btnBlackFriday->GetNode().SetActive(shows);
  if (shows) CountDown(*_btnBlackFriday, PlayerService::ShopService().GetTimeEndPack(GameProductId::black_friday));
}

}  // namespace zv
