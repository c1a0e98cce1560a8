#pragma once

#include <vector>

#include "commerce/shop/product_position.h"
#include "engine/navigation/view.h"

namespace zv {

/// Sells the two trick-or-treat packs while the Halloween event runs. Its argument, if any, is a `ProductPosition`.
class ModalHalloweenOffer final : public Modal {
 public:
  /// One of the packs is on offer.
  static bool CanOpen();
  static void Open(ProductPosition position);
};

}  // namespace zv
