/*
 * Registers the lobby's main menu, its sheets and the profile's views and avatar frame.
 */
#include "app/catalog/catalog.h"
#include "engine/assets/template.h"
#include "lobby/home/sheet_adventure.h"
#include "lobby/leaderboard/sheet_leaderboard.h"
#include "lobby/menu/screen_main_menu.h"
#include "lobby/menu/sheet_shop.h"
#include "lobby/profile/frame_glitter.h"
#include "lobby/profile/modal_user_profile.h"
#include "lobby/profile/modal_user_stats.h"
#include "lobby/road/sheet_adventure_road.h"

namespace zv {

namespace {

void RegisterProfile() {
  RegisterView<ModalType::modal_user_stats>();
  RegisterView<ModalType::modal_user_profile>();
  // The key serves twice, as the template's name and as the frame to build. The function keeps
  // only the pointer, which stays valid because string literals last as long as the program; a key
  // made at run time wouldn't.
  for (const char* key : {"frame_premium_8"}) AddTemplate(key, [key](Node& node) { BuildPremiumFrame(node, key); });
}

}  // namespace

void RegisterLobby() {
  RegisterProfile();
  RegisterView<ScreenType::screen_main_menu>();
  RegisterView<SheetType::sheet_shop>();
  RegisterView<SheetType::sheet_adventure>();
  RegisterView<SheetType::sheet_leaderboard>();
  RegisterView<SheetType::sheet_adventure_road>();
}

}  // namespace zv
