#include "app/catalog/catalog.h"

namespace zv {

void RegisterLobby() {}

}  // namespace zv
