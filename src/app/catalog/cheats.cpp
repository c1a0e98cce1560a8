#include "app/catalog/catalog.h"

namespace zv {

void RegisterCheats() {}

}  // namespace zv
