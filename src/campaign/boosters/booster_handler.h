#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Carries out the player's requests to use a booster.
// TODO(campaign): the handler itself.
class BoosterHandler : public Component {
 public:
  /// The level has no tap to undo; the board keeps it up to date.
  static inline bool IsUndoBlocked = true;
};

}  // namespace zv
