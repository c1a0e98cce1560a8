/*
 * Switches the main menu to a sheet by turning on its tab; without a matching tab, nothing
 * changes.
 */
#pragma once

#include "engine/ui/toggle.h"
#include "lobby/menu/menu_toggle_ui.h"
#include "ui/service/ui_service.h"

namespace zv {

inline void SelectTab(SheetType sheet) {
  Node& menu = UIService::GetScreen(ScreenType::screen_main_menu)->GetNode();
  for (MenuToggleUI* tab : menu.GetAllInChildren<MenuToggleUI>()) {
    if (tab->SheetType() == sheet) tab->Toggle().SetOn(true);
  }
}

}  // namespace zv
