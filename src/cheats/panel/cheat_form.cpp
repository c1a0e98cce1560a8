/*
 * Lays out a tool's card as a vertical stack of fixed-width rows. The constructor sets up the
 * stack, and each public method then appends a row to the same card, so the order of calls is the
 * order on screen. The methods are const because they change the card's node and not the form,
 * which keeps nothing but a reference to it. The controls they return belong to the node tree and
 * outlast the form.
 */
#include "cheats/panel/cheat_form.h"

#include "engine/ui/stack_layout.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr float kCardWidth = 800;
constexpr Padding kPadding{30, 22, 30, 30};
// Derived from the padding, so that changing the card's width or its sides resizes the rows, title
// and buttons with it.
constexpr float kRowWidth = kCardWidth - kPadding.left - kPadding.right;
constexpr float kRowHeight = 100;
constexpr float kTitleHeight = 64;
constexpr float kNoteHeight = 44;
constexpr float kGap = 14;
constexpr float kFieldWidth = 480;
constexpr Vec2 kSwitchSize{160, 80};

constexpr TextStyle kTitleStyle = kit::Aligned(kit::Plain(48, kit::kInk), TextAlign::Left);
constexpr TextStyle kLabelStyle = kit::Aligned(kit::Wrapped(kit::Plain(38)), TextAlign::Left);
constexpr TextStyle kNoteStyle = kit::Aligned(kit::Plain(30, kit::kWoodDark), TextAlign::Left);
constexpr TextStyle kReportStyle = kit::Aligned(kit::Wrapped(kit::Plain(32, kit::kInk)), TextAlign::Left);

// Puts a control against the right edge of its row. The anchor is on that edge, so the control
// moves left by half its width: -240 for a field of 480, -80 for a switch of 160.
template <class T>
T& AtRight(const kit::Widget<T>& control, Vec2 size) {
  return control.Anchor(anchor::kRight).At(-size.x / 2, 0).Sized(size.x, size.y);
}

}  // namespace

CheatForm::CheatForm(Node& card, std::string title) : _card(card) {
  // The height starts at 0 because `fitToContent` derives it from the rows.
  auto& stack = card.Sized(kCardWidth, 0).Add<StackLayout>(Axis::Vertical, kGap);
  stack.padding = kPadding;
  stack.fitToContent = true;
  // The plate is the card's background. `IgnoreLayout` keeps it out of the stack; otherwise it
  // would be placed as a row instead of covering the card.
  kit::Well(card, "plate").Stretch().Add<IgnoreLayout>();
  kit::Label(card, "title", std::move(title), kTitleStyle).Sized(kRowWidth, kTitleHeight);
}

TextField& CheatForm::Field(const std::string& name, std::string label, std::string placeholder) const {
  Node& row = AddLabelledRow(name, std::move(label), kFieldWidth);
  return AtRight(kit::TextField(row, name, std::move(placeholder)), {kFieldWidth, kRowHeight});
}

Dropdown& CheatForm::Choice(const std::string& name, std::string label, std::vector<std::string> options) const {
  Node& row = AddLabelledRow(name, std::move(label), kFieldWidth);
  return AtRight(kit::Dropdown(row, name, std::move(options)), {kFieldWidth, kRowHeight});
}

Toggle& CheatForm::Switch(const std::string& name, std::string label) const {
  return AtRight(kit::Toggle(AddLabelledRow(name, std::move(label), kSwitchSize.x), name), kSwitchSize);
}

void CheatForm::Buttons(std::initializer_list<Command> commands) const {
  Node& row = kit::Row(_card, "buttons", kGap).Sized(kRowWidth, kRowHeight);
  // With n buttons there are n - 1 gaps, so n widths plus those gaps must equal the row. Adding
  // one gap before dividing and taking it off after does that: for three buttons, three widths and
  // 28 of gaps fill the row exactly.
  const float width = (kRowWidth + kGap) / static_cast<float>(commands.size()) - kGap;
  for (const auto& [name, label, onClick, tone] : commands)
    kit::TextButton(row, name, label, tone).Sized(width, kRowHeight)->OnClick.Connect(onClick);
}

Text& CheatForm::Note(std::string text) const {
  return kit::Label(_card, "note", std::move(text), kNoteStyle).Sized(kRowWidth, kNoteHeight);
}

// The label needs a row of its own, since `CheatInfoText::SetText` resizes the label's parent;
// directly on the card it would resize the card. The row has no height until then.
Text& CheatForm::Report() const { return kit::Label(AddRow("report_row", 0), "report", {}, kReportStyle).Stretch(); }

Node& CheatForm::AddRow(std::string name, float height) const {
  return _card.AddChild(std::move(name)).Sized(kRowWidth, height);
}

// The row takes the suffix, so the control inside it can carry the plain name. For a field the
// label stops 480 + 14 = 494 short of the right edge, and wraps there instead of running under the
// control.
Node& CheatForm::AddLabelledRow(const std::string& name, std::string label, float controlWidth) const {
  Node& row = AddRow(name + "_row", kRowHeight);
  kit::Label(row, "label", std::move(label), kLabelStyle).Stretch(0, 0, controlWidth + kGap, 0);
  return row;
}

}  // namespace zv
