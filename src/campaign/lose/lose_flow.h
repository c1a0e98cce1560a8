#pragma once

#include "engine/task/task.h"

namespace zv {

/// What follows a jammed path: the revive offer and, when the player declines it, the lose popup.
class LoseFlow {
 public:
  static Task<> ShowPopupTimeUp();
};

}  // namespace zv
