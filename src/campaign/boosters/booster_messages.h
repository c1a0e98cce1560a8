#pragma once

#include "campaign/boosters/booster_type.h"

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

/// One booster has left the stock for a use.
struct BoosterUsedMessage {
  zv::BoosterType BoosterType = zv::BoosterType::NONE;
};

}  // namespace zv
