#pragma once

#include <optional>

#include "core/types/game_product_id.h"
#include "core/types/product_position.h"
#include "engine/navigation/view.h"

namespace zv {

/// A modal that sells one pack. It stays under the rewards of a purchase and closes once they have been dismissed, and,
/// for a pack sold for a time, when that time is up.
class OfferModal : public ModalOf<std::optional<ProductPosition>> {
 protected:
  explicit OfferModal(std::optional<GameProductId> timedProductId) : _timedProductId(timedProductId) {}

  /// An override awaits this one.
  Task<> Initialize(std::optional<ProductPosition> args) override;

 private:
  std::optional<GameProductId> _timedProductId;
};

}  // namespace zv
