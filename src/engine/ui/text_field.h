#pragma once

#include <string>

#include "engine/ui/control.h"

namespace zv {

class Image;
class Text;

/// One line of editable text. A click gives it the keyboard; Enter, Escape or a press elsewhere ends the editing. What
/// is typed is never read as markup, and a line longer than the field scrolls to keep the caret in view.
class TextField : public Control, public IKeyboardHandler {
 public:
  enum class Content {
    Any,
    Digits,
    /// Digits after an optional minus sign.
    Integer,
  };

  const std::string& Value() const { return _value; }
  void SetValue(std::string value);
  void SetValueWithoutNotify(std::string value);

  bool IsEditing() const;
  void BeginEditing();
  void EndEditing();
  /// Begins editing with the whole value marked, so that typing replaces it.
  void SelectAll();

  // The parts, for a skin to style.

  /// The clipped rectangle that holds the other parts; it fills the field until a skin gives it margins.
  Node& TextArea() const { return *_area; }
  Text& Label() const { return *_label; }
  /// Shown while the value is empty.
  Text& Placeholder() const { return *_placeholder; }

  /// The most characters that can be typed or pasted; 0 for no limit.
  int characterLimit = 0;
  Content content = Content::Any;

  Signal<const std::string&> OnValueChanged;
  /// Enter was pressed; `OnEndEdit` follows.
  Signal<const std::string&> OnSubmit;
  Signal<const std::string&> OnEndEdit;

 protected:
  void Build() override;
  void OnLayout() override;
  void OnDisable() override;
  void OnActivated(const PointerEvent& event) override;

 private:
  void OnTextInput(std::string_view text) override;
  void OnKey(Key key) override;
  void OnFocusLost() override;
  bool Accepts(std::string_view character) const;
  void Erase(std::size_t from, std::size_t to);
  void MoveCaret(std::size_t offset);
  void ShowValue();

  std::string _value;
  /// A byte offset, always between two characters.
  std::size_t _caret = 0;
  bool _isAllSelected = false;
  double _caretMovedAt = 0;
  Ref<Node> _area;
  Ref<Text> _label;
  Ref<Text> _placeholder;
  Ref<Image> _caretBar;
  Ref<Image> _selection;
};

}  // namespace zv
