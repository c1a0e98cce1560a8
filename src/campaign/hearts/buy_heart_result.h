#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(BuyHeartResult, FULL, NOT_ENOUGH_MONEY, BY_COIN, BY_ADS, BY_IAP);

/// The argument of `modal_buy_heart`. Either callback may be empty.
struct ModalBuyHeartData {
  std::function<void(BuyHeartResult)> onBuyHeart;
  /// The modal has closed without any change to the hearts.
  Action onCacelBuy;
};

}  // namespace zv
