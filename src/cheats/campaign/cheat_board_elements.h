#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Plays the opening animations of the board's locks, and the key's flight, by hand on the level being played. The
/// locks and their counts stay as they are.
class CheatBoardElements final : public Component {
 private:
  void Build() override;
};

}  // namespace zv
