/*
 * Opens the cheat panel as a modal, and places developer views by instantiating the template
 * loaded under a key, which must be registered by then.
 */
#include "ui/service/developer_views.h"

#include <string>

#include "core/assets/asset_service.h"
#include "engine/assets/template.h"
#include "ui/service/ui_service.h"

namespace zv::developer_views {

void OpenCheatPanel() { UIService::OpenModal<ModalType::modal_cheat>({.closeWhenClickOnBackDrop = true}); }

Node& Place(Node& parent, std::string_view key, std::string_view name) {
  return AssetService::Load<Template>(key)->Instantiate(parent).SetName(std::string(name));
}

}  // namespace zv::developer_views
