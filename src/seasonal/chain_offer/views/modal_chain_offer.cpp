/*
 * Builds the offer's page and runs it from opening to exit. Purchases go out through `Buy` and
 * come back as a message, which starts the card animation. While that plays, a touch blocker
 * covers the page and `_playingAnim` holds back the close on the end message; the purchase handler
 * then closes the page itself if the offer is over. Rewards are shown only on exit.
 */
#include "seasonal/chain_offer/views/modal_chain_offer.h"

#include "campaign/win/celebration.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/hit_area.h"
#include "playerdata/services/player_service.h"
#include "seasonal/chain_offer/chain_offer_service.h"
#include "seasonal/chain_offer/views/chain_offer_step_controller.h"
#include "ui/audio/audio_utils.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"
#include "ui/kit/page.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kPictureHeight = 640;
constexpr float kBoardHeight = 150;
// 640 + 150 - 40 = 750. The board's lower edge lies 10 units further down, at 760, so it overlaps
// the top of the list.
constexpr float kListTop = kPictureHeight + kBoardHeight - 40;

ChainOfferService& Offer() { return PlayerService::ChainOfferService(); }

// The purchase call takes no index, so the tapped step matters only to this check.
void Buy(int stepIndex) {
  if (Offer().CanBuyStep(stepIndex)) Offer().PurchaseCurrentStep(ProductPosition::chain_offer);
}

}  // namespace

void ModalChainOffer::Build() {
  Node& page = kit::Page(GetNode(), "page", Art("ChainOffer_Atlas/meadow"));
  kit::Picture(page, "meadow", "ChainOffer_Atlas/meadow").Stretch()->SetMode(ImageMode::Tiled);
  _stepController = page.AddChild("steps").Stretch(0, kListTop, 0, 0).Add<ChainOfferStepController>();

  Node& header =
      kit::Picture(page, "header", "ChainOffer_Atlas/header").Anchor(anchor::kTop).At(0, -kPictureHeight / 2).GetNode();
  AddTwinkles(header.AddChild("twinkles").At(0, -90), 340);
  kit::Ribbon(header, "title", Localized("chain_offer_title"), kit::Tone::Green).At(0, 180).Sized(700, 175);
  kit::CloseButton(header).At(450, 190)->OnClick.Connect(this, &Modal::Close);

  Node& board = kit::Picture(page, "board", "Kit/plate_wood")
                    .Anchor(anchor::kTop)
                    .SetPivot(anchor::kBottom)
                    .At(0, -kListTop - 10)
                    .Sized(kit::kPageWidth, kBoardHeight)
                    .GetNode();
  kit::Label(board, "message", Localized("chain_offer_message"), kit::Wrapped(kit::Outlined(42)))
      .Stretch(70, 14, 380, 28);
  _timeRemainUI = board.AddChild("timer").At(325, 6).Add<TimeRemainUI>();

  _blockRaycast = GetNode().AddChild("touch_blocker").Stretch();
  _blockRaycast->Add<HitArea>();
}

Task<> ModalChainOffer::Initialize() {
  if (!Offer().IsOpenEvent()) return CloseAsync(false);
  // An end during the animation is left to `OnStepPurchased`, which looks at the offer again once
  // the cards have moved.
  WorldMessenger::Sub<EndChainOfferEventMessage>(this, [this] {
    if (!_playingAnim) CloseAtOnce();
  });
  WorldMessenger::Sub(this, &ModalChainOffer::OnStepPurchased);
  _timeRemainUI->SetData([] { return Offer().GetTimeRemaining(); }, {.onFinish = Bind(this, &Modal::Close)});
  _stepController->ShowSteps(&Buy);
  return {};
}

// The blocker is there from `Build` on, so the page takes no taps until it has entered, and the
// blocker stays if the offer ended meanwhile.
void ModalChainOffer::DidEnter() {
  if (Offer().IsOpenEvent()) _blockRaycast->SetActive(false);
}

void ModalChainOffer::DidExit() {
  if (auto rewards = Offer().TryTakePendingRewards())
    UIService::ShowRewards(std::move(*rewards), {.pubEventAfterClose = true}).Forget();
}

Task<> ModalChainOffer::OnStepPurchased(ChainOfferStepPurchasedMessage message) {
  AudioUtils::PlaySound(SoundEffectName::ui_battlepass_key_get).Forget();
  _blockRaycast->SetActive(true);
  _playingAnim = true;
  co_await _stepController->PlayPurchasedAsync(message.StepIndex);
  _playingAnim = false;
  if (Offer().IsOpenEvent()) {
    _blockRaycast->SetActive(false);
  } else {
    CloseAtOnce();
  }
}

}  // namespace zv
