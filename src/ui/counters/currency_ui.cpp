/*
 * Shows the balance of one money type and keeps it current: every MoneyChange of that type rereads
 * the saved amount through UpdateData. UpdateNumberAnim runs the shown number ahead by a gain
 * without touching the balance. Built counters share one static list, through which HideOthers
 * finds those of the same type and fades them out.
 */
#include "ui/counters/currency_ui.h"

#include "campaign/money/money_change.h"
#include "campaign/money/money_service.h"
#include "core/assets/asset_service.h"
#include "core/helpers/game_extension.h"
#include "core/messenger/world_messenger.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/kit/kit.h"
#include "ui/modals/minishop.h"

namespace zv {
namespace {

constexpr float kPunchStrength = 0.2f;
constexpr float kPunchSeconds = 0.2f;

/// Every counter that is built and not destroyed.
std::vector<Ref<CurrencyUI>>& Counters() {
  static std::vector<Ref<CurrencyUI>> counters;
  return counters;
}

}  // namespace

void CurrencyUI::Build() {
  const auto pill = kit::CounterPill(GetNode(), "counter", nullptr);
  GetNode().SetSize(pill.GetNode().Size());
  pill.Stretch();
  _iconCurrency = pill->icon;
  _quantityText = pill->label;
  _quantityText->GetNode().SetName("amount");
  kit::PlusButton(GetNode()).Anchor(anchor::kRight).SetActive(false)->OnClick.Connect([] { OpenMinishop(); });
  LoadIcon();
}

void CurrencyUI::OnCreate() {
  // Listed from here until OnDestroy, which is what lets HideOthers of another counter reach this
  // one.
  Counters().emplace_back(*this);
  UpdateData();
  WorldMessenger::Sub<MoneyChange>(this, [this](const MoneyChange& change) {
    if (change.Type == _moneyType) UpdateData();
  });
}

void CurrencyUI::OnDestroy() {
  // The others must be released before this counter goes, or their hide counts would never fall
  // back to zero.
  ShowOthersAgain();
  std::erase_if(Counters(), [this](const Ref<CurrencyUI>& counter) { return !counter || counter.Get() == this; });
}

void CurrencyUI::HideOthers() {
  // Releasing first means a second call counts each counter once, not twice, and picks up counters
  // made since.
  ShowOthersAgain();
  for (const Ref<CurrencyUI>& counter : Counters()) {
    if (!counter || counter.Get() == this || counter->_moneyType != _moneyType) continue;
    counter->SetHidden(true);
    _hidden.push_back(counter);
  }
}

void CurrencyUI::ShowOthersAgain() {
  for (const Ref<CurrencyUI>& counter : std::exchange(_hidden, {})) {
    if (counter) counter->SetHidden(false);
  }
}

void CurrencyUI::SetHidden(bool hidden) {
  // Counts the hiders rather than storing a flag: with two of them the count is 2, the first
  // release leaves 1 and alpha 0, and the second brings alpha back to 1.
  _hiddenBy += hidden ? 1 : -1;
  if (!_group) _group = GetNode().GetOrAdd<CanvasGroup>();
  _group->SetAlpha(_hiddenBy > 0 ? 0 : 1);
}

void CurrencyUI::LoadIcon() { _iconCurrency->SetSprite(AssetService::LoadCurrencySprite(_moneyType)); }

void CurrencyUI::UpdateData() {
  // A count still running would write its own number over the balance on its next step.
  _count.Stop();
  Show(MoneyService::GetMoney(_moneyType));
}

void CurrencyUI::UpdateNumberAnim(int addCount, float timeAdd) {
  // Ends an earlier count at its full gain, because the new one starts from _currentMoney: 100
  // plus 50, interrupted at 120, goes on from 150.
  _count.Complete();
  Node& icon = _iconCurrency->GetNode();
  StopTweens(icon, true);
  tween::PunchScale(icon, kPunchStrength, kPunchSeconds);
  // Only the gain is a float, which could not hold a large balance exactly.
  _count = tween::Value(*this, 0.0f, static_cast<float>(addCount), timeAdd,
                        [this, from = _currentMoney](float gained) { Show(from + FloorToInt(gained)); });
}

void CurrencyUI::Show(int money) {
  _currentMoney = money;
  _quantityText->SetText(GameExtension::FormatNumber(money));
}

}  // namespace zv
