#pragma once

#include <memory>
#include <string>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace zv {

class TextLayout;

/// UTF-8 text in its node's rectangle, crisp at any scale. It serves the world too: outside a canvas it is sorted like
/// a sprite, its size is in world units, and an empty rectangle aligns it on the node.
///
/// `GetColor` is a tint over the style's colours, outline included; `SetTextColor` recolours the letters alone.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {});
  ~Text() override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  /// The text without its markup.
  std::string PlainText() const;
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  void SetTextColor(Color color) { _style.color = color; }
  void SetFontSize(float size);
  void SetWrap(bool wrap);
  void SetRichText(bool rich);

  /// The room it needs at the style's full size, wrapped at `maxWidth` unless that is 0.
  Vec2 PreferredSize(float maxWidth = 0) const;
  /// The size that the letters have after shrinking.
  float FittedFontSize() const;
  /// What the lines take up, in the node's space.
  Rect TextBounds() const;
  /// The caret before that byte of the text, in the node's space: as high as its line, with no width.
  Rect CaretRect(std::size_t byteOffset) const;
  /// The byte offset of the caret position nearest to a point in the node's space.
  std::size_t CaretAt(Vec2 local) const;

  void Emit(Batch& batch) const override;

 protected:
  void CloneTo(Node& node) const override;

 private:
  const TextLayout& Layout() const;

  std::string _text;
  TextStyle _style;
  /// Made on demand, for the rectangle beside it.
  mutable std::unique_ptr<TextLayout> _layout;
  mutable Rect _layoutRect;
};

}  // namespace zv
