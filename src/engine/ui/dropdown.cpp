/*
 * Opening builds a popup under the control's own node, a blocker button behind a panel of rows,
 * and closing destroys it whole. Rows are made from the options as they stand at opening, which is
 * why SetOptions closes the list before replacing them. A picked row runs Close and then SetValue,
 * which stores the index and emits the caption before the value.
 */
#include "engine/ui/dropdown.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace zv {
namespace {

constexpr int kPopupOrder = 30000;
/// Far enough to cover the screen from wherever the control is.
constexpr float kBlockerSize = 20000;

/// Frees the open list from the masks around its control, such as that of a scrolling page.
class Unclipped final : public DrawElement {
  void Modify(DrawState& state) const override { state.clip = DrawState().clip; }
};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  _options = std::move(options);
  _value = 0;
  OnCaptionChanged.Emit(Caption());
}

void Dropdown::SetValue(int index) {
  index = Clamp(index, 0, static_cast<int>(_options.size()) - 1);
  // Stores the index before any signal, so listeners read the new value; picking the current
  // option again emits nothing.
  if (std::exchange(_value, index) == index) return;
  OnCaptionChanged.Emit(Caption());
  OnValueChanged.Emit(index);
}

std::string Dropdown::Caption() const { return _options.empty() ? "" : _options[_value]; }

void Dropdown::Open() {
  if (IsOpen() || _options.empty()) return;
  _popup = GetNode().AddChild("dropdown_popup").Stretch();
  _popup->Add<Canvas>(kPopupOrder);
  _popup->Add<Unclipped>();
  // Added before the list so that it lies behind it: a press on a row reaches the row, and a press
  // elsewhere lands here.
  auto& blocker = _popup->AddChild("dropdown_blocker").Sized(kBlockerSize, kBlockerSize).Add<Button>();
  blocker.OnClick.Connect(this, &Dropdown::Close);

  Node& panel = _popup->AddChild("dropdown_list");
  PlacePanel(panel);
  if (_skin.buildPanel) _skin.buildPanel(panel);
  auto& scroll = panel.AddChild("rows").Stretch().Add<ScrollView>();
  const int count = static_cast<int>(_options.size());
  for (int index = 0; index < count; ++index) AddRow(scroll.Content(), index);
  scroll.SetContentLength(_skin.rowHeight * static_cast<float>(count));
  // Needs the content length set above, because positions are clamped to it. With ten rows of 90
  // in a window of 630, row 5 has its middle at 495, so the list opens at 495 - 315 = 180, within
  // the limit of 270.
  scroll.SetPosition(scroll.PositionOf(scroll.Content().Child(_value)));
}

void Dropdown::PlacePanel(Node& panel) const {
  const int rows = std::min(static_cast<int>(_options.size()), _skin.maxVisibleRows);
  panel.SetSizeDelta({0, _skin.rowHeight * static_cast<float>(rows)});
  panel.SetAnchors(anchor::kBottomLeft, anchor::kBottomRight).SetPivot(anchor::kTop);
  // The panel hangs below the control at first; if its bottom would fall under the view, it stands
  // on the control's top edge instead.
  if (panel.WorldRect().min.y < Camera::Main().View().min.y) {
    panel.SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kBottom);
  }
}

void Dropdown::AddRow(Node& content, int index) {
  Node& row = content.AddChild(fmt::format("option_{}", index));
  row.SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetSizeDelta({0, _skin.rowHeight});
  row.At(0, -_skin.rowHeight * (static_cast<float>(index) + 0.5f));
  row.Add<Button>().OnClick.Connect(this, [this, index] {
    // Closed first, so that listeners to the new value find the list shut and may open it again.
    Close();
    SetValue(index);
  });
  if (_skin.buildRow) _skin.buildRow(row, _options[index], index == _value);
}

void Dropdown::Close() {
  // Emptied before the popup is destroyed, so a nested call finds nothing left to close.
  if (const auto popup = std::exchange(_popup, {})) popup->Destroy();
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

}  // namespace zv
