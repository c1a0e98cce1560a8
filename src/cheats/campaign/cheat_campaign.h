#pragma once

#include "engine/scene/component.h"

namespace zv {

class TextField;

/// Moves the player to a level, and opens the ad network's debugger.
class CheatCampaign final : public Component {
 private:
  void Build() override;
  void SetLevel() const;

  Ref<TextField> _input;
};

}  // namespace zv
