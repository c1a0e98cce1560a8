#include "lobby/leaderboard/leaderboard_tab.h"

#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr float kTextSize = 52;

}  // namespace

void LeaderboardTab::Build() {
  TabButton::Build();
  Node& node = GetNode();
  _holderSelected = kit::Picture(node, "selected", "Kit/button_yellow").Stretch().GetNode();
  _iconBtn = kit::Picture(node, "icon", nullptr).At(-120, 6).Sized(80, 80);
  _buttonTxt = kit::Label(node, "label", Localized("leaderboard_" + _scope)).At(46, 7).Sized(230, 80);
  Show(false);
}

void LeaderboardTab::Show(bool selected) {
  _holderSelected->SetActive(selected);
  _iconBtn->SetSprite(Art(fmt::format("Leaderboard_Atlas/scope_{}_{}", _scope, selected ? "on" : "off")));
  _buttonTxt->SetStyle(selected ? kit::Outlined(kTextSize, kWhite, kit::OutlineOf(kit::Tone::Yellow))
                                : kit::Outlined(kTextSize, kit::kSand));
}

}  // namespace zv
