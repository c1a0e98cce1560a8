#pragma once

#include "engine/scene/component.h"

namespace zv {

class Dropdown;
class Toggle;

/// Plays the turn of a road's card into the lobby's background again, for the card in the middle of the road.
class CheatBackgroundTransition final : public Component {
 private:
  void Build() override;
  void Replay() const;

  Ref<Dropdown> _mode;
  Ref<Toggle> _solidEdge;
};

}  // namespace zv
