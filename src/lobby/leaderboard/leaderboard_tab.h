#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "ui/tabs/tab_button.h"

namespace zv {

class Image;
class Text;
struct Sprite;

/// The tab of one board. `scope` names its text and its two icons.
class LeaderboardTab final : public TabButton {
 public:
  explicit LeaderboardTab(std::string scope) : _scope(std::move(scope)) {}

  Text& Label() const { return *_buttonTxt; }
  void OnSelected() override { Show(true); }
  void OnDeselected() override { Show(false); }

  /// Selected, then not selected: the icon, and the colour of the lettering's outline and drop.
  std::array<const Sprite*, 2> spriteIcon{};
  std::array<Color, 2> spriteColors{};

 private:
  void Build() override;
  void Show(bool selected);

  std::string _scope;
  Ref<Node> _holderSelected;
  Ref<Image> _iconBtn;
  Ref<Text> _buttonTxt;
};

}  // namespace zv
