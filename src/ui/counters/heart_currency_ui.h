#pragma once

#include "core/time/update_modules.h"
#include "engine/scene/component.h"

namespace zv {

class Text;
namespace kit {
class Plaque;
}

/// The hearts counter, with the time to the next heart or to the end of unlimited hearts. 300 by 92.
class HeartCurrencyUi final : public Component, public IUpdateRealTime {
 public:
  explicit HeartCurrencyUi(bool showButtonAdd = true) : _showButtonAdd(showButtonAdd) {}

  void InitData();
  void UpdateRealTime(float) override { InitData(); }

 private:
  void Build() override;
  void OnCreate() override;
  void SetTicking(bool ticking);

  bool _showButtonAdd;
  bool _isRegister = false;
  Ref<kit::Plaque> _pill;
  Ref<Text> _quantityText;
  Ref<Text> _valueHeart;
  Ref<Node> _heartIcon;
  Ref<Node> _infinityIcon;
  Ref<Node> _btnBuyHeart;
};

}  // namespace zv
