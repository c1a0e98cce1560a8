#include "app/catalog/catalog.h"

namespace zv {

void RegisterUi() {}

}  // namespace zv
