#include "app/catalog/catalog.h"

namespace zv {

void RegisterCommerce() {}

}  // namespace zv
