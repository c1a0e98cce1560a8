#pragma once

#include "core/types/booster_type.h"
#include "engine/base/signal.h"

namespace zv {

/// The player asks for a booster. A quantity or a price above 0 replaces the configured one in the buy offer.
struct TryUseBoosterMessage {
  zv::BoosterType BoosterType = zv::BoosterType::NONE;
  int BuyQuantity = 0;
  int BuyPrice = 0;
  bool FromPathCounter = false;
};

/// A booster has been spent, and the board is to carry it out.
struct UseBoosterMessage {
  zv::BoosterType BoosterType = zv::BoosterType::NONE;
};

/// A booster has been spent for a use, of whatever kind.
struct BoosterUsedMessage {
  zv::BoosterType BoosterType = zv::BoosterType::NONE;
};

struct BoosterAddedMessage {
  zv::BoosterType BoosterType = zv::BoosterType::NONE;
};

/// The modal that presents a booster has gone. `OnClose` is to run once the booster has flown to its button.
struct ModalNewBoosterClosedMessage {
  zv::BoosterType BoosterType = zv::BoosterType::NONE;
  Action OnClose;
};

}  // namespace zv
