#pragma once

#include <vector>

#include "core/types/money_type.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

class CanvasGroup;
class Image;
class Text;

/// The coin counter, which follows the balance. 300 by 92.
class CurrencyUI final : public Component {
 public:
  explicit CurrencyUI(MoneyType moneyType = MoneyType::coin) : _moneyType(moneyType) {}

  /// Shows the saved balance.
  void UpdateData();
  /// Counts the shown number up, until the balance next changes.
  void UpdateNumberAnim(int addCount, float timeAdd);
  void LoadIcon();
  /// Where coins fly to.
  Image& Icon() const { return *_iconCurrency; }

  /// A view that brings its own counter, such as the shop, makes it the only one that shows while it is up: the
  /// others stand aside until `ShowOthersAgain`, so that no two balances show at once, even while it grows in.
  void HideOthers();
  void ShowOthersAgain();

 private:
  void Build() override;
  void OnCreate() override;
  void Show(int money);
  void OnDestroy() override;
  void SetHidden(bool hidden);

  MoneyType _moneyType;
  Ref<Image> _iconCurrency;
  Ref<Text> _quantityText;
  int _currentMoney = 0;
  Tween _count;
  Ref<CanvasGroup> _group;
  /// The counters that this one has hidden.
  std::vector<Ref<CurrencyUI>> _hidden;
  int _hiddenBy = 0;
};

}  // namespace zv
