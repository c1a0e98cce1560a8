#include "app/catalog/catalog.h"

namespace zv {

void RegisterCore(AssetStore& /*assets*/) {}

}  // namespace zv
