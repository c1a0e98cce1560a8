#include "app/catalog/catalog.h"

namespace zv {

void RegisterBoard(AssetStore& /*assets*/) {}

}  // namespace zv
