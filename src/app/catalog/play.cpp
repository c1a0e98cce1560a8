#include "app/catalog/catalog.h"

namespace zv {

void RegisterPlay() {}

}  // namespace zv
