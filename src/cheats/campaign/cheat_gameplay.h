#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Asks, from the panel, for the level being played to be won or lost.
class CheatGameplay final : public Component {
 private:
  void Build() override;
};

}  // namespace zv
