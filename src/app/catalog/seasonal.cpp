#include "app/catalog/catalog.h"

namespace zv {

void RegisterSeasonal(AssetStore& /*assets*/) {}

}  // namespace zv
