/*
 * Finds the node's box controller on the first call and caches it.
 */
#include "board/elements/box_element.h"

#include "play/containers/box_controller.h"

namespace zv {

ZizoVazaBoxController& BoxElement::Box() const {
  if (!_box) _box = Ref(GetNode().Get<ZizoVazaBoxController>());
  return *_box;
}

}  // namespace zv
