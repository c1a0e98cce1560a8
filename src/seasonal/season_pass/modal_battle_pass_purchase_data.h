#pragma once

#include <string>

#include "engine/base/signal.h"

namespace zv {

/// The argument of `modal_battle_pass_purchase`.
struct ModalBattlePassPurchaseData {
  Action onPurchase;
  std::string price;
};

}  // namespace zv
