/*
 * Throws the error for a dead handle, worded by whether it was ever set.
 */
#include "engine/base/ref.h"

namespace zv {

void ThrowDeadRef(bool wasSet) {
  throw DestroyedError(wasSet ? "use of an object that has been destroyed" : "use of a null Ref");
}

}  // namespace zv
