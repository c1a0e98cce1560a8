#include "app/catalog/catalog.h"

namespace zv {

void RegisterPlayerData(AssetStore& /*assets*/) {}

}  // namespace zv
