#include "app/catalog/catalog.h"
#include "ui/animation/ui_animation_data.h"

namespace zv {

void RegisterBoard() { RegisterBoardElements(); }

}  // namespace zv
