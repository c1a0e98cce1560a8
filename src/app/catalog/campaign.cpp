#include "app/catalog/catalog.h"

namespace zv {

void RegisterCampaign(AssetStore& /*assets*/) {}

}  // namespace zv
