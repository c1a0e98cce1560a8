#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace zv {

/// Switches the `Text` of its node between the look that it has at the first use and golden lettering.
class PremiumNameStyle final : public Component {
 public:
  static constexpr Color SHADOW_COLOR = Color::Rgb(0x5F0000);

  void SetPremium(bool premium);

  Vec2 shadowDistance{0, -3.5f};

 private:
  std::optional<TextStyle> _normal;
};

}  // namespace zv
