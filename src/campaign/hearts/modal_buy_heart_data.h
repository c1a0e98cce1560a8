#pragma once

#include "campaign/hearts/buy_heart_result.h"
#include "engine/base/signal.h"

namespace zv {

/// The optional argument of modal_buy_heart. Either callback may be empty.
struct ModalBuyHeartData {
  /// Hearts were obtained. The modal stays open.
  std::function<void(BuyHeartResult)> onBuyHeart;
  /// The modal has closed, and the hearts are as they were.
  Action onCacelBuy;
};

}  // namespace zv
