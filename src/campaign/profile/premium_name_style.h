#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace zv {

/// Switches the `Text` of its node between the look that it has at the first use and golden lettering.
class PremiumNameStyle final : public Component {
 public:
  /// A red of 95 in 255, taken from gamma to linear space.
  static constexpr Color SHADOW_COLOR{0.11444f, 0, 0, 1};

  void SetPremium(bool premium);

  Vec2 shadowDistance{0, -3.5f};

 private:
  std::optional<TextStyle> _normal;
};

}  // namespace zv
