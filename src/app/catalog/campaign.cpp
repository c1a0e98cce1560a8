#include "app/catalog/catalog.h"

namespace zv {

void RegisterCampaign() {}

}  // namespace zv
