#include "app/catalog/catalog.h"

namespace zv {

void RegisterEvents() {}

}  // namespace zv
