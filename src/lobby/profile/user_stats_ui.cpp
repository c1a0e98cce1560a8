/*
 * Builds a tile with an icon, a value and a caption, then fills in the value and decides on
 * visibility whenever SetData is called.
 */
#include "lobby/profile/user_stats_ui.h"

#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {

void UserStatsUI::Build() {
  Node& node = GetNode();
  kit::Card(node, "plate").Stretch();
  kit::Picture(node, "icon", _icon).At(-90, 36).Sized(124, 124);
  _valueTxt = kit::Label(node, "value", {}, kit::Plain(80, kit::kInk)).At(70, 34).Sized(180, 110);
  // The key is made from the enumerator's name, so renaming a UserStatType entry also requires a
  // matching text key.
  kit::Label(node, "caption", Localized("profile_stat_" + NameOf(_statType)), kit::Plain(38)).At(0, -58).Sized(320, 56);
}

void UserStatsUI::SetData(std::string text) {
  _valueTxt->SetText(std::move(text));
  // Checked on each call, so a tile can also come back when its statistic is enabled.
  GetNode().SetActive(PlayerService::UserProfileService().IsEnableUserStat(_statType));
}

}  // namespace zv
