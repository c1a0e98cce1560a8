#include "app/catalog/catalog.h"

namespace zv {

void RegisterCheats(AssetStore& /*assets*/) {}

}  // namespace zv
