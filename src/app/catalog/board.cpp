#include "app/catalog/catalog.h"

namespace zv {

void RegisterBoard() {}

}  // namespace zv
