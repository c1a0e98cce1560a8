/*
 * Edits one line of UTF-8 through a caret kept as a byte offset. Typed and pasted text passes
 * Accepts one character at a time; edits change the value, move the caret, refresh the label and
 * then emit. Whether the field is being edited is not stored here but read from the input focus.
 * OnLayout derives the scrolling, the selection and the blinking caret from that state. The parts
 * made in Build must exist before a value is set.
 */
#include "engine/ui/text_field.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/values/text.h"
#include "engine/window/device.h"

namespace zv {
namespace {

constexpr float kCaretWidth = 5;
constexpr float kBlinkSeconds = 1;
constexpr Color kSelectionColor{0.3f, 0.7f, 1, 0.35f};

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Steps back over continuation bytes to the first byte of a character: in "é", two bytes long,
// offset 2 goes to 1 and then to 0. At 0 it stays.
std::size_t PreviousBoundary(const std::string& text, std::size_t offset) {
  while (offset > 0) {
    --offset;
    if (!IsContinuationByte(text[offset])) break;
  }
  return offset;
}

std::size_t NextBoundary(const std::string& text, std::size_t offset) {
  while (offset < text.size()) {
    ++offset;
    // At the end of the text this reads the string's terminating zero, which is no continuation
    // byte, so the loop stops there.
    if (!IsContinuationByte(text[offset])) break;
  }
  return offset;
}

}  // namespace

void TextField::Build() {
  Control::Build();
  _area = GetNode().AddChild("text_area").Stretch();
  _area->Add<ClipMask>();
  const TextStyle style{.color = kBlack, .align = TextAlign::Left};
  _placeholder = _area->AddChild("placeholder").Stretch().Add<Text>("", style);
  _label = _area->AddChild("text").Stretch().Add<Text>("", style);
  // The caret and the selection are children of the label, so they scroll along with it.
  _caretBar = _label->GetNode().AddChild("caret").SetActive(false).Add<Image>();
  _selection = _label->GetNode().AddChild("selection").SetActive(false).Add<Image>(kSelectionColor);
  ShowValue();
}

void TextField::SetValue(std::string value) {
  if (value == _value) return;
  SetValueWithoutNotify(std::move(value));
  // Listeners get a copy, so one that changes the field does not alter the text that the others
  // receive.
  OnValueChanged.Emit(std::string(_value));
}

// The value is taken as it is: characterLimit and content apply only to typed and pasted text.
void TextField::SetValueWithoutNotify(std::string value) {
  _value = std::move(value);
  MoveCaret(_value.size());
  ShowValue();
}

bool TextField::IsEditing() const { return Input::Get().Focus() == this; }

void TextField::BeginEditing() {
  if (!IsActiveAndEnabled()) return;
  MoveCaret(_value.size());
  Input::Get().SetFocus(this);
}

void TextField::SelectAll() {
  BeginEditing();
  // This has to follow BeginEditing, whose MoveCaret clears the mark. A field that did not get the
  // focus stays unmarked.
  _isAllSelected = IsEditing();
}

void TextField::EndEditing() {
  if (IsEditing()) Input::Get().SetFocus(nullptr);
}

void TextField::OnActivated(const PointerEvent& event) {
  if (IsEditing()) {
    // The label's own space already includes the scrolling, so the point needs no correction.
    MoveCaret(_label->CaretAt(_label->GetNode().ToLocal(event.world)));
  } else {
    BeginEditing();
  }
}

void TextField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

// EndEditing emits nothing itself; the signal comes from here, so losing the focus in another way
// reports the end as well.
void TextField::OnFocusLost() { OnEndEdit.Emit(std::string(_value)); }

void TextField::OnTextInput(std::string_view text) {
  // Replacing a marked value emits twice: once for the emptied value and once for the new text.
  if (_isAllSelected) Erase(0, _value.size());
  const std::size_t sizeBefore = _value.size();
  while (!text.empty()) {
    std::string character;
    AppendUtf8(character, PopCodePoint(text));
    // A refused character is skipped and the rest still goes in, so pasting "12a3" into a Digits
    // field inserts "123". The value grows within the loop, so the limit is checked afresh for
    // each character.
    if (!Accepts(character)) continue;
    _value.insert(_caret, character);
    MoveCaret(_caret + character.size());
  }
  if (_value.size() == sizeBefore) return;
  ShowValue();
  OnValueChanged.Emit(std::string(_value));
}

bool TextField::Accepts(std::string_view character) const {
  if (characterLimit > 0 && std::cmp_greater_equal(Utf8Length(_value), characterLimit)) return false;
  const auto first = static_cast<unsigned char>(character.front());
  // Control characters are refused, line breaks and tabs among them, which keeps the value on one
  // line. First bytes from 0x80 up pass.
  if (content == Content::Any) return first >= ' ' && first != 0x7F;
  // Nothing may go in front of a minus sign that is already there.
  if (_caret == 0 && _value.starts_with('-')) return false;
  return (first >= '0' && first <= '9') || (content == Content::Integer && first == '-' && _caret == 0);
}

void TextField::OnKey(Key key) {
  if (_isAllSelected && (key == Key::Backspace || key == Key::Delete)) return Erase(0, _value.size());
  switch (key) {
    case Key::Backspace:
      return Erase(PreviousBoundary(_value, _caret), _caret);
    case Key::Delete:
      return Erase(_caret, NextBoundary(_value, _caret));
    case Key::Left:
      return MoveCaret(PreviousBoundary(_value, _caret));
    case Key::Right:
      return MoveCaret(NextBoundary(_value, _caret));
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(_value.size());
    case Key::Paste:
      return OnTextInput(Device::Get().Clipboard());
    case Key::Enter:
      // OnSubmit is emitted while the field still has the focus, hence before OnEndEdit.
      OnSubmit.Emit(std::string(_value));
      return EndEditing();
    case Key::Escape:
      return EndEditing();
    default:
      return;
  }
}

void TextField::Erase(std::size_t from, std::size_t to) {
  // Backspace at the start and Delete at the end arrive here with an empty range and emit nothing.
  if (from == to) return;
  _value.erase(from, to - from);
  MoveCaret(from);
  ShowValue();
  OnValueChanged.Emit(std::string(_value));
}

// Keeps the caret within the value, so the value must be changed first. It also removes the mark
// and restarts the blinking, so the caret is visible right after a move.
void TextField::MoveCaret(std::size_t offset) {
  _caret = std::min(offset, _value.size());
  _isAllSelected = false;
  _caretMovedAt = Time::Now(TimeMode::Real);
}

void TextField::ShowValue() {
  _label->SetText(_value);
  _placeholder->GetNode().SetActive(_value.empty());
}

void TextField::OnLayout() {
  // Whatever style a skin has given the label, it stays one line of plain text at full size.
  TextStyle style = _label->Style();
  style.richText = style.wrap = style.shrinkToFit = false;
  // SetStyle drops the text's layout even for an equal style, so it is called only for a
  // difference.
  if (style != _label->Style()) _label->SetStyle(style);

  const bool editing = IsEditing();
  // Without the focus, offset 0 scrolls the field back to the start of its text.
  const Rect caret = _label->CaretRect(editing ? _caret : 0);
  const Rect& room = _area->LocalRect();
  const float x = caret.min.x;
  // The caret's width is kept free at the right. In a room from 0 to 200, a caret at 260 is
  // clamped to 195 and the label moves by -65; a caret at 50 moves nothing.
  const float inView = Clamp(x, room.min.x, room.max.x - kCaretWidth);
  _label->GetNode().At(inView - x, 0);

  _selection->GetNode().SetActive(editing && _isAllSelected);
  if (_isAllSelected) {
    const Rect bounds = _label->TextBounds();
    _selection->GetNode().Sized(bounds.Width(), bounds.Height()).SetLocalPosition(bounds.Center());
  }

  // The caret shows in the first half of each period: 2.7 seconds after a move the remainder is
  // 0.7, so it is hidden.
  const auto blink = static_cast<float>(std::fmod(Time::Now(TimeMode::Real) - _caretMovedAt, kBlinkSeconds));
  _caretBar->SetColor(style.color);
  _caretBar->GetNode()
      .SetActive(editing && blink < kBlinkSeconds / 2)
      .Sized(kCaretWidth, caret.Height())
      .SetLocalPosition(Vec2(x + kCaretWidth / 2, caret.Center().y));
}

}  // namespace zv
