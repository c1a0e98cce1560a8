#include "app/catalog/catalog.h"

namespace zv {

void RegisterCore() {}

}  // namespace zv
