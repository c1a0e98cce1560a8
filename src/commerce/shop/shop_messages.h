#pragma once

#include "core/types/game_product_id.h"

namespace zv {

/// A bought pack's rewards have been granted.
struct ShopBundlePurchasedMessage {
  zv::GameProductId GameProductId = zv::GameProductId::none;
};

/// A pack's unlock conditions have become met, or its live-ops window has opened.
struct ShopUnlockPackMessage {
  zv::GameProductId GameProductId = zv::GameProductId::none;
};

/// A pack's unlock conditions are no longer met, or its live-ops window has closed.
struct ShopLockPackMessage {
  zv::GameProductId GameProductId = zv::GameProductId::none;
};

/// A pack's sale period has ended, or its live-ops window has closed.
struct ShopBundleTimeoutMessage {
  GameProductId gameProductId = GameProductId::none;
};

}  // namespace zv
