#pragma once

#include <string>

#include "core/types/game_product_id.h"
#include "ui/kit/theme.h"

namespace zv {

/// How a pack is presented, wherever it is sold.
struct PackLook {
  std::string name;
  const Sprite* picture = nullptr;
  kit::Tone tone = kit::Tone::Blue;

  static PackLook Of(GameProductId id);
};

/// A text of the "Shop" table.
std::string ShopText(std::string_view key);

}  // namespace zv
