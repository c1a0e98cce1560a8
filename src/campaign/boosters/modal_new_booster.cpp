/*
 * Lays out a page for one booster and, on exit, publishes its type and the opener's onClose in a
 * message. The callback is not run here, so it depends on a subscriber.
 */
#include "campaign/boosters/modal_new_booster.h"

#include "campaign/boosters/booster_messages.h"
#include "core/messenger/world_messenger.h"
#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {

Task<> ModalNewBooster::Initialize(ModalNewBoosterData args) {
  _data = std::move(args);

  Node& page = GetNode();
  kit::SunRays(page, "rays").At(0, 170).Sized(1000, 1000);
  kit::Ribbon(page, "title", Localized("booster_new"), kit::Tone::Purple).At(0, 660);
  Node& icon = kit::Picture(page, "icon", _data.boosterIcon).At(0, 170).Sized(440, 440).GetNode();
  // The move is relative to the position set above, so the icon drifts between 170 and 194 and
  // back without end.
  tween::AnchoredMoveY(icon, 24, 1).Relative().Eased(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
  kit::Label(page, "name", _data.boosterName, kit::kHero).At(0, -220).Sized(900, 170);
  kit::Label(page, "description", _data.boosterDescription, kit::kOverlay).At(0, -400).Sized(840, 170);
  kit::TextButton(page, "close", Localized("booster_claim")).At(0, -650)->OnClick.Connect(this, &Modal::Close);
  return {};
}

// Publishing on exit, not in the button's handler, ties the message to the closing itself.
void ModalNewBooster::DidExit() { WorldMessenger::Pub(ModalNewBoosterClosedMessage{_data.boosterType, _data.onClose}); }

}  // namespace zv
