#pragma once

#include <string>

#include "ui/tabs/tab_button.h"

namespace zv {

class Image;
class Text;

/// The tab of one board. `scope` names its text and its two icons.
class LeaderboardTab final : public TabButton {
 public:
  explicit LeaderboardTab(std::string scope) : _scope(std::move(scope)) {}

  Text& Label() const { return *_buttonTxt; }
  void OnSelected() override { Show(true); }
  void OnDeselected() override { Show(false); }

 private:
  void Build() override;
  void Show(bool selected);

  std::string _scope;
  Ref<Node> _holderSelected;
  Ref<Image> _iconBtn;
  Ref<Text> _buttonTxt;
};

}  // namespace zv
