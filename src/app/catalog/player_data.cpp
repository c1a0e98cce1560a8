#include "app/catalog/catalog.h"

namespace zv {

void RegisterPlayerData() {}

}  // namespace zv
