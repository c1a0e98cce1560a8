#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Calls the two leaderboard functions, and logs how they answered.
class CheatCloudFunction final : public Component {
 private:
  void Build() override;
};

}  // namespace zv
