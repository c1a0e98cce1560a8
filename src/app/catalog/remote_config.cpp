#include "app/catalog/catalog.h"

namespace zv {

void RegisterRemoteConfig(AssetStore& /*assets*/) {}

}  // namespace zv
