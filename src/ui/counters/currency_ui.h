#pragma once

#include "core/types/money_type.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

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

 private:
  void Build() override;
  void OnCreate() override;
  void Show(int money);

  MoneyType _moneyType;
  Ref<Image> _iconCurrency;
  Ref<Text> _quantityText;
  int _currentMoney = 0;
  Tween _count;
};

}  // namespace zv
