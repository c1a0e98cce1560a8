#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace zv {

/// A choice of one among several texts. A click opens a scrolling list above everything else; picking a row or
/// pressing anywhere else closes it. The list's node is "dropdown_list" and its rows are "option_0" and so on.
class Dropdown : public Control {
 public:
  /// How the open list looks. The skin also draws the closed control, from `OnCaptionChanged`.
  struct Skin {
    float rowHeight = 90;
    int maxVisibleRows = 7;
    std::function<void(Node& panel)> buildPanel;
    std::function<void(Node& row, const std::string& option, bool selected)> buildRow;
  };

  void SetSkin(Skin skin) { _skin = std::move(skin); }
  const std::vector<std::string>& Options() const { return _options; }
  /// Selects the first one, without notification.
  void SetOptions(std::vector<std::string> options);
  /// The index of the selected option.
  int Value() const { return _value; }
  void SetValue(int index);
  /// The selected option's text; empty when there are no options.
  std::string Caption() const;

  bool IsOpen() const { return static_cast<bool>(_popup); }
  void Open();
  void Close();

  Signal<int> OnValueChanged;
  Signal<const std::string&> OnCaptionChanged;

 protected:
  void OnDisable() override;
  void OnActivated(const PointerEvent&) override { Open(); }

 private:
  void PlacePanel(Node& panel) const;
  void AddRow(Node& content, int index);

  Skin _skin;
  std::vector<std::string> _options;
  int _value = 0;
  Ref<Node> _popup;
};

}  // namespace zv
