/*
 * Draws the hearts counter in one of three states, all decided in InitData: unlimited hearts with
 * their remaining time, a refill with the time to the next heart, or a full label. InitData runs
 * on creation, on each HeartChangedMessage and, while a time is showing, on each real-time update,
 * so it must stay cheap to repeat.
 */
#include "ui/counters/heart_currency_ui.h"

#include "campaign/hearts/heart_changed_message.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/hearts/modal_buy_heart.h"
#include "core/messenger/world_messenger.h"
#include "core/time/time_update_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

/// The "+" stands on the pill's right end, its middle this far in.
constexpr float kPlusInset = 8;

void OpenBuyHeart() {
  UIService::OpenModal<ModalType::modal_buy_heart>(
      {}, {.closeWhenClickOnBackDrop = true, .modalLayer = ContainerKey::kModalPreview});
}

}  // namespace

void HeartCurrencyUi::Build() {
  const auto pill = kit::CounterPill(GetNode(), "counter", Art("SpecialIcon_Atlas/heart"));
  GetNode().SetSize(pill.GetNode().Size());
  pill.Stretch();
  _pill = pill;
  _quantityText = pill->label;
  _quantityText->GetNode().SetName("timer");

  _heartIcon = pill->icon->GetNode();
  // The clone has to be taken before the count label is added to the heart icon, or the unlimited
  // icon would carry a number as well.
  _infinityIcon = _heartIcon->Clone(pill.GetNode()).SetName("unlimited");
  _infinityIcon->Get<Image>()->SetSprite(Art("SpecialIcon_Atlas/unlimited_heart"));
  _valueHeart = kit::Label(*_heartIcon, "count", "", kit::kNumber).At(0, 4).Sized(80, 70);

  const auto buy = kit::PlusButton(GetNode()).Anchor(anchor::kRight).At(-kPlusInset, 0);
  buy->OnClick.Connect(OpenBuyHeart);
  _btnBuyHeart = buy.GetNode();
}

void HeartCurrencyUi::OnCreate() {
  InitData();
  WorldMessenger::Sub<HeartChangedMessage>(this, &HeartCurrencyUi::InitData);
}

void HeartCurrencyUi::InitData() {
  auto& hearts = PlayerService::HeartService();
  const bool unlimited = hearts.IsInHeartInfinity();
  // Unlimited hearts win over a refill, so at most one of the two flags is true and the "+" is
  // hidden while hearts are unlimited.
  const bool refilling = !unlimited && hearts.CanAddHeart();
  _infinityIcon->SetActive(unlimited);
  _heartIcon->SetActive(!unlimited);
  _valueHeart->SetText(std::to_string(hearts.GetValueHeart()));
  _btnBuyHeart->SetActive(refilling && _showButtonAdd);
  // The time ends before the "+", which stands on the pill's right end.
  kit::KeepCounterClearOfEnd(*_pill, _btnBuyHeart->IsActiveSelf() ? _btnBuyHeart->Size().x / 2 + kPlusInset : 0);
  _quantityText->SetText(unlimited   ? hearts.GetTimeHeartInfinity()
                         : refilling ? hearts.GetTimeToAddHeart()
                                     : Localized("heart_counter_full"));
  // Full hearts have no time to rewrite, so the updates end here and a later HeartChangedMessage
  // starts them again.
  SetTicking(unlimited || refilling);
}

void HeartCurrencyUi::SetTicking(bool ticking) {
  // Acts only when the state changes: InitData passes true on every update, yet the counter
  // registers once. The removal can happen inside UpdateRealTime itself, when the last time runs
  // out.
  if (std::exchange(_isRegister, ticking) == ticking) return;
  if (ticking) {
    TimeUpdateService::RegisterUpdateRealTime(this);
  } else {
    TimeUpdateService::RemoveUpdateRealTime(this);
  }
}

}  // namespace zv
