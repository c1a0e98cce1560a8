#pragma once

#include "ui/kit/kit.h"

namespace zv {

struct BattlePassProcessDisplay;

/// The bar of tokens, from a key on its left to the next level on its right, or to coins after the last level.
class BattlePassLevelProcessUI final : public Component {
 public:
  void Initialize(const BattlePassProcessDisplay& display);

 private:
  void Build() override;

  Ref<kit::Progress> _processSlider;
  Ref<Node> _goLevel;
  Ref<Node> _goCoin;
  Ref<Text> _levelTxt;
  Ref<Text> _goldTxt;
};

}  // namespace zv
