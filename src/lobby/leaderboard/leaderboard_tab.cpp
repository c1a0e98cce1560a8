/*
 * Builds one tab button from its scope's name and switches it between two looks kept as pairs,
 * where index 0 is selected and index 1 is not.
 */
#include "lobby/leaderboard/leaderboard_tab.h"

#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr float kTextSize = 52;

}  // namespace

void LeaderboardTab::Build() {
  TabButton::Build();
  // For the scope "global" these are scope_global_on and scope_global_off.
  spriteIcon = {Art(fmt::format("Leaderboard_Atlas/scope_{}_on", _scope)),
                Art(fmt::format("Leaderboard_Atlas/scope_{}_off", _scope))};
  spriteColors = {kit::OutlineOf(kit::Tone::Yellow), kit::kInk};
  Node& node = GetNode();
  _holderSelected = kit::Picture(node, "selected", "Kit/button_yellow").Stretch().GetNode();
  _iconBtn = kit::Picture(node, "icon", nullptr).At(-120, 6).Sized(80, 80);
  _buttonTxt = kit::Label(node, "label", Localized("leaderboard_" + _scope)).At(46, 7).Sized(230, 80);
  // The looks and the children must exist by now, since this uses them to start the tab
  // unselected.
  Show(false);
}

void LeaderboardTab::Show(bool selected) {
  const int look = selected ? 0 : 1;
  _holderSelected->SetActive(selected);
  _iconBtn->SetSprite(spriteIcon[look]);
  TextStyle style = kit::Outlined(kTextSize);
  style.outlineColor = style.shadowColor = spriteColors[look];
  _buttonTxt->SetStyle(style);
}

}  // namespace zv
