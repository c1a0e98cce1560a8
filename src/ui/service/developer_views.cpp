#include "ui/service/developer_views.h"

#include <string>

#include "core/assets/asset_service.h"
#include "engine/assets/template.h"

namespace zv::developer_views {

Node& Place(Node& parent, std::string_view key, std::string_view name) {
  return AssetService::Load<Template>(key)->Instantiate(parent).SetName(std::string(name));
}

}  // namespace zv::developer_views
