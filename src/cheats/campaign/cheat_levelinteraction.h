#pragma once

#include "engine/scene/component.h"

namespace zv {

/// A level's win and lose buttons, shown in developer mode. It also answers the panel's own two.
class CheatLevelinteraction final : public Component {
 private:
  void Build() override;
  void OnCreate() override;
};

}  // namespace zv
