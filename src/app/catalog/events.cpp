#include "app/catalog/catalog.h"

namespace zv {

void RegisterEvents(AssetStore& /*assets*/) {}

}  // namespace zv
