/*
 * Turns requests for a booster into an effect or a sale, and plays the reveal of a new one. A
 * request passes three gates in order: the board is ready, the stock holds the booster, and the
 * board has a use for it. `Use` then starts the effect; undo, extra capacity and item removal
 * spend at once, while shuffle first waits for a box to be picked. An empty stock leads to the buy
 * offer, whose callback takes coins unless an ad paid, then grants the boosters.
 */
#include "campaign/boosters/booster_handler.h"

#include "analytics/applovin_tracker.h"
#include "analytics/firebase_tracker.h"
#include "campaign/boosters/booster_button.h"
#include "campaign/boosters/booster_flights.h"
#include "campaign/boosters/booster_service.h"
#include "campaign/boosters/modal_buy_booster.h"
#include "campaign/level/campaign_service.h"
#include "campaign/money/money_service.h"
#include "campaign/resources/resource_service.h"
#include "campaign/screen/activity_booster_guide.h"
#include "core/assets/asset_service.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/image.h"
#include "play/containers/box_controller.h"
#include "play/input/input_manager.h"
#include "play/manager/game_play_manager.h"
#include "play/manager/win_rush_state.h"
#include "playerdata/services/player_service.h"
#include "ui/audio/audio_utils.h"
#include "ui/localization/localize_service.h"
#include "ui/modals/minishop.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

BoosterService& Boosters() { return PlayerService::BoosterService(); }
std::string LevelTracking() { return PlayerService::CampaignService().LevelTracking(); }
void Play(SoundEffectName sound) { AudioUtils::PlaySound(sound).Forget(); }

// Asked again after a purchase, because play can have moved on while the offer was open.
bool IsBoardReady() {
  return PlayerService::CampaignService().IsPlaying() && !ZizoVazaWinRushState::IsActive &&
         !ZizoVazaGamePlayManager::IsBoosterActive;
}

/// A check that is not set counts as passed.
bool Passes(const std::function<bool()>& check) { return !check || check(); }

// The filter for what can be touched while a shuffle waits for its box. The cast gives null for a
// target that is no box, so that test has to come first.
bool CanPickForShuffle(ITouchTarget& target) {
  const auto* box = dynamic_cast<ZizoVazaBoxController*>(&target);
  return box && box->CanShuffle() && !box->IsEmpty() && !box->IsComplete() && !box->HasItemEntering();
}

BoosterClickSource PlacementOf(const TryUseBoosterMessage& request) {
  return request.FromPathCounter ? BoosterClickSource::path_counter : BoosterClickSource::bottom;
}

void LogClick(const TryUseBoosterMessage& request, BoosterStatus status) {
  FirebaseTracker::LogBoosterClick(request.BoosterType, status, LevelTracking(), PlacementOf(request));
}

/// The configured terms, with what the request puts in their place.
BoosterConfig TermsOf(const TryUseBoosterMessage& request) {
  BoosterConfig terms = Boosters().GetConfig(request.BoosterType);
  // One requested quantity replaces both amounts. With a quantity of 3 and a price of 0, coins and
  // an ad both buy 3, at the configured price.
  if (request.BuyQuantity > 0) terms.numberBuy = terms.numberBuyAds = request.BuyQuantity;
  if (request.BuyPrice > 0) terms.price = request.BuyPrice;
  return terms;
}

/// Sends a player who is short of coins to the shop.
bool TryPay(BoosterType type, int price, BoosterClickSource placement) {
  // The answer is logged before the branch, so failed attempts are counted too. The caller may
  // grant boosters only when this method returns true.
  const bool canPay = MoneyService::IsHaveEnoughMoney(MoneyType::coin, price);
  FirebaseTracker::LogBoosterClickedCoin(type, LevelTracking(), canPay, placement);
  if (!canPay) {
    OpenMinishop();
    return false;
  }
  ResourceService::Sub(Coins(price), fmt::format("level_booster_{0}", type), LevelTracking(), NameOf(placement));
  Play(SoundEffectName::ui_buy_booster);
  return true;
}

}  // namespace

void BoosterHandler::Build() {
  // A new booster grows in the middle of the screen, which this canvas fills, before it drops onto its button.
  flyIconStartPoint = GetNode();
}

void BoosterHandler::OnEnable() {
  // The parameter type of each handler decides which message it hears. Both subscriptions go into
  // the list that `OnDisable` clears, so enabling again does not double them.
  WorldMessenger::Sub(this, &BoosterHandler::OnTryUseBooster).AddTo(_subscriptions);
  WorldMessenger::Sub(this, &BoosterHandler::Reveal).AddTo(_subscriptions);
}

// Using.

void BoosterHandler::OnTryUseBooster(const TryUseBoosterMessage& request) {
  const BoosterType type = request.BoosterType;
  // Comes before the stock check, so an empty stock opens no offer while the board is busy.
  if (!IsBoardReady()) return LogClick(request, BoosterStatus::CAN_NOT_USE);
  if (!Boosters().HasBooster(type)) {
    LogClick(request, BoosterStatus::NOT_ENOUGH_BOOSTER);
    return OpenBuyOffer(request);
  }
  // Comes after the stock check, so a player without an undo gets the offer even when there is
  // nothing to undo.
  if (IsBlocked(type)) {
    // `IsBlocked` is true only for undo and item removal, so whatever is not undo here is item
    // removal. Another type that can be blocked needs its own branch.
    if (type == BoosterType::UNDO) return OnUndoBlocked(type, LevelTracking(), PlacementOf(request));
    return OnRemoveItemBlocked(type, LevelTracking(), PlacementOf(request));
  }
  Use(type, PlacementOf(request));
  // Tells that the request was accepted, not that a booster was spent: a shuffle is logged when
  // the picking starts, even if it is cancelled later.
  LogClick(request, BoosterStatus::CAN_USE);
  ApplovinTracker::LogUserProp(type);
}

bool BoosterHandler::IsBlocked(BoosterType type) {
  // The flag covers the tap to undo, the check covers the slot it needs; either one is enough to
  // block.
  if (type == BoosterType::UNDO) return IsUndoBlocked || !Passes(ZizoVazaGamePlayManager::CheckUndoSlotAvailable);
  return type == BoosterType::REMOVE_ITEM && !Passes(ZizoVazaGamePlayManager::CheckRemoveItemBoosterAvailable);
}

void BoosterHandler::OnUndoBlocked(BoosterType type, const std::string& levelTracking, BoosterClickSource placement) {
  UIService::ShowToast(Localized("booster_nothing_to_undo"));
  FirebaseTracker::LogBoosterClick(type, BoosterStatus::CAN_NOT_USE, levelTracking, placement);
}

void BoosterHandler::OnRemoveItemBlocked(BoosterType type, const std::string& levelTracking,
                                         BoosterClickSource placement) {
  UIService::ShowToast(Localized("booster_nothing_to_remove"));
  FirebaseTracker::LogBoosterClick(type, BoosterStatus::CAN_NOT_USE, levelTracking, placement);
}

void BoosterHandler::Use(BoosterType type, BoosterClickSource placement) {
  // No other booster can do its work on a darkened board.
  if (type != BoosterType::SHUFFLE && InputManager::ActiveContext == TouchContext::BoosterShuffle) CancelShuffle();
  switch (type) {
    case BoosterType::UNDO:
      return UseUndo();
    case BoosterType::SHUFFLE:
      return BeginShuffle();
    case BoosterType::EXTRA_CAPACITY:
      return UseExtraCapacity(placement);
    case BoosterType::REMOVE_ITEM:
      return UseRemoveItem();
    case BoosterType::NONE:
      return;
  }
}

void BoosterHandler::UseUndo() {
  Play(SoundEffectName::booster_use);
  // `Use` publishes `BoosterUsedMessage` itself. This second message asks the board to act, and
  // goes out only once the booster has been spent.
  if (Boosters().Use(BoosterType::UNDO, "")) WorldMessenger::Pub(UseBoosterMessage{BoosterType::UNDO});
}

/// The board spends the booster, once a box has been picked.
void BoosterHandler::BeginShuffle() {
  // `Use` reads this context to learn that a shuffle is pending and must be cancelled before
  // another booster starts.
  InputManager::ActiveContext = TouchContext::BoosterShuffle;
  _manager->ChangeLayerBoxShuffle();
  _manager->BlackCover().SetActive(true);
  UIService::OpenActivity<ActivityType::activity_booster_guide>().Forget();
  InputManager::BeginFocus(CanPickForShuffle, Bind(this, &BoosterHandler::CancelShuffle));
}

// Gives nothing back, because `BeginShuffle` has spent nothing.
void BoosterHandler::CancelShuffle() {
  _manager->ExitShuffleMode();
  UIService::HideHand();
}

void BoosterHandler::UseExtraCapacity(BoosterClickSource placement) {
  Play(SoundEffectName::booster_addpath);
  // A failed spend ends here, before the path grows.
  if (!Boosters().Use(BoosterType::EXTRA_CAPACITY, NameOf(placement))) return;
  _manager->AddCapacity(kExtraCapacity);

  const BoosterButton* button = Boosters().FindButton(BoosterType::EXTRA_CAPACITY);
  // The last choice is this node, so there is a start even without a button or a `boosterIcon`.
  const Node* start = boosterIcon ? boosterIcon.Get() : &GetNode();
  if (button) start = &button->Icon().GetNode();
  // Without a counter the capacity has still been added; only the flight is left out.
  if (auto* counter = _manager->PathCounter()) {
    FlyExtraCapacity(kExtraCapacity, Vec2(start->Position() + offset), *counter);
  }
}

void BoosterHandler::UseRemoveItem() {
  Play(SoundEffectName::booster_use);
  if (!Boosters().Use(BoosterType::REMOVE_ITEM, "")) return;
  const BoosterButton* button = Boosters().FindButton(BoosterType::REMOVE_ITEM);
  // The effect needs a node to work with, so this one stands in when the bar has no such button.
  _manager->ExecuteRemoveItemBooster(button ? button->GetNode() : GetNode());
}

// Buying.

void BoosterHandler::OpenBuyOffer(const TryUseBoosterMessage& request) {
  const BoosterConfig terms = TermsOf(request);
  // The callback holds its own copy of the request, since the reference belongs to a message that
  // can be gone when the player decides.
  const ModalBuyBoosterData offer{.boosterName = terms.name,
                                  .boosterIcon = AssetService::LoadBoosterIcon(request.BoosterType),
                                  .boosterDescription = terms.description,
                                  .boosterPrice = terms.price,
                                  .Numerbuy = terms.numberBuy,
                                  .NumerbuyAds = terms.numberBuyAds,
                                  .onBuy = Bind(this, [this, request](bool isAd) { OnBuy(request, isAd); }),
                                  .boosterType = request.BoosterType,
                                  .placement = PlacementOf(request)};
  UIService::OpenModal<ModalType::modal_buy_booster>(offer, {.closeWhenClickOnBackDrop = true});
}

void BoosterHandler::OnBuy(const TryUseBoosterMessage& request, bool isAd) {
  const BoosterType type = request.BoosterType;
  const BoosterClickSource placement = PlacementOf(request);
  // Uses the same rule on the same request as the offer did, so the overrides shown there also
  // apply to the payment and the grant.
  const BoosterConfig terms = TermsOf(request);
  // An ad costs no coins. A player who is short of them leaves here with nothing granted, before
  // the offer is closed.
  if (!isAd && !TryPay(type, terms.price, placement)) return;
  if (Modal* offer = UIService::GetModal(ModalType::modal_buy_booster)) offer->Close();

  const std::string source = isAd ? fmt::format("ads_booster_{0}", type) : "popup";
  // Holds copies and no `this`, because boosters can land after the level and this handler are
  // gone. The level is read now, so late grants are still reported under the level of the
  // purchase.
  const auto grant = [type, placement, source, sourceId = LevelTracking()](int count) {
    ResourceService::Add({ResourceType::booster, static_cast<int>(type), count}, source, sourceId,
                         ResourceFromType::normal, "", NameOf(placement));
  };
  const int quantity = isAd ? terms.numberBuyAds : terms.numberBuy;
  // Bought at the path counter on a ready board, 3 boosters are granted together and one is used
  // at once, leaving 2. The grant must come first, as the use checks the stock. This branch uses
  // extra capacity whatever `type` says, so such requests must ask for that booster.
  if (request.FromPathCounter && IsBoardReady()) {
    grant(quantity);
    UseExtraCapacity(placement);
    ApplovinTracker::LogUserProp(type);
  } else {
    // The stock grows as the boosters land: a quantity of 3 makes three grants of 1.
    FlyBoughtBoosters(type, quantity, [grant] { grant(1); });
  }
}

// Revealing.

void BoosterHandler::Reveal(const ModalNewBoosterClosedMessage& message) {
  const Action finish = [onClose = message.OnClose] {
    if (onClose) onClose();
  };
  BoosterButton* button = Boosters().FindButton(message.BoosterType);
  // `OnClose` runs even without a button to fly to, so whoever waits for it can go on.
  if (!button) return finish();
  // Called for its side effect: it notes the cover's colour before the flight, for `RestoreCover`
  // to put back.
  Cover();
  Node& parent = flyIconParent ? *flyIconParent : GetNode();
  // The cover is put away before `finish`, so `OnClose` does not start behind it.
  FlyInNewBooster(*button, parent, flyIconStartPoint.Get(), revealTuning, Bind(this, [this, finish] {
    RestoreCover();
    finish();
  }));
}

Image* BoosterHandler::Cover() {
  // The colour is read only when the image is looked up, so later reveals restore the colour first
  // seen and not one left half faded.
  if (!_coverImage) {
    _coverImage = Ref(_manager->BlackCover().Get<Image>());
    if (_coverImage) _coverColor = _coverImage->GetColor();
  }
  return _coverImage.Get();
}

void BoosterHandler::RestoreCover() {
  // A cover without an image has no colour to restore, but it is still switched off.
  if (Image* cover = Cover()) cover->SetColor(_coverColor);
  _manager->BlackCover().SetActive(false);
}

}  // namespace zv
