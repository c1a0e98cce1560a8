/*
 * Gives a clone its original's layer, order and enabled state.
 */
#include "engine/render/draw_element.h"

namespace zv {

void SortedElement::CopySortingTo(SortedElement& copy) const {
  copy._layer = _layer;
  copy._order = _order;
  copy.SetEnabled(IsEnabled());
}

}  // namespace zv
