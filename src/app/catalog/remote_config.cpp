#include "app/catalog/catalog.h"

namespace zv {

void RegisterRemoteConfig() {}

}  // namespace zv
