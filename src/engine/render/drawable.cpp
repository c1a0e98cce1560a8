/*
 * Gives a clone the same sorting and look, sharing the material.
 */
#include "engine/render/drawable.h"

namespace zv {

void Drawable::CopyLookTo(Drawable& copy) const {
  CopySortingTo(copy);
  copy._color = _color;
  copy._grey = _grey;
  copy._blend = _blend;
  copy._material = _material;
}

}  // namespace zv
