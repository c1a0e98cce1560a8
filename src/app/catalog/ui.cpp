#include "app/catalog/catalog.h"

namespace zv {

void RegisterUi(AssetStore& /*assets*/) {}

}  // namespace zv
