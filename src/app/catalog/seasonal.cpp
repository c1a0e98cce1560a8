#include "app/catalog/catalog.h"

namespace zv {

void RegisterSeasonal() {}

}  // namespace zv
