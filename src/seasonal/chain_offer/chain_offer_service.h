#pragma once

#include "commerce/shop/game_product_id.h"
#include "events/framework/event_unlock.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// The chain offer.
class ChainOfferService final : public BaseService, public IEventUnlock {
 public:
  // TODO(seasonal): the service itself.
  bool TryProcessPurchase(GameProductId) { return false; }
  int LevelUnlock() const override { return -1; }
  bool IsUnlock() const override { return false; }
  bool IsOpenEvent() const { return false; }
  bool CanShowPopup() const { return false; }
  void ShowPopup() {}
};

}  // namespace zv
