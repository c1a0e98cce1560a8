/*
 * Reports an opened lock to its box, ending with a completion check.
 */
#include "board/elements/box_lock.h"

#include "play/containers/box_controller.h"

namespace zv {

void BoxLock::NotifyOpened() const {
  Box().NotifyUnlocked();
  Box().NotifyStateChanged();
  Box().InvokeCheckCompletion();
}

}  // namespace zv
