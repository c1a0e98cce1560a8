#include "app/catalog/catalog.h"

namespace zv {

void RegisterCommerce(AssetStore& /*assets*/) {}

}  // namespace zv
