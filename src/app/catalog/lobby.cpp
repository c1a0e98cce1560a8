#include "app/catalog/catalog.h"

namespace zv {

void RegisterLobby(AssetStore& /*assets*/) {}

}  // namespace zv
