#include "app/catalog/catalog.h"

namespace zv {

void RegisterPlay(AssetStore& /*assets*/) {}

}  // namespace zv
