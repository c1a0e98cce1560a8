/*
 * Shows a string through a TextLayout that is built on first use and kept. Bounds, fitted size,
 * caret lookup and drawing share it through Layout(), which rebuilds it when the node's rectangle
 * has changed; setters that affect the arrangement drop it.
 */
#include "engine/ui/text.h"

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "engine/values/text.h"

namespace zv {

Text::Text(std::string text, const TextStyle& style) : Graphic(false), _text(std::move(text)), _style(style) {}

// Defined here because the header only declares TextLayout, and unique_ptr needs the complete type
// to delete it.
Text::~Text() = default;

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _layout.reset();
}

std::string Text::PlainText() const {
  std::string plain;
  for (const MarkedCharacter& character : ParseRichText(_text, _style)) AppendUtf8(plain, character.code);
  return plain;
}

void Text::SetStyle(const TextStyle& style) {
  _style = style;
  _layout.reset();
}

void Text::SetFontSize(float size) {
  _style.size = size;
  _layout.reset();
}

void Text::SetWrap(bool wrap) {
  _style.wrap = wrap;
  _layout.reset();
}

void Text::SetRichText(bool rich) {
  _style.richText = rich;
  _layout.reset();
}

Vec2 Text::PreferredSize(float maxWidth) const {
  TextStyle style = _style;
  // Works on a copy of the style and a temporary layout, so the kept one is untouched. The style's
  // own wrap setting is ignored: only maxWidth decides.
  style.shrinkToFit = false;
  style.wrap = maxWidth > 0;
  return TextLayout(_text, style, {Vec2(0), Vec2(maxWidth, 0)}).Bounds().Size();
}

float Text::FittedFontSize() const { return Layout().FontSize(); }

Rect Text::TextBounds() const { return Layout().Bounds(); }

Rect Text::CaretRect(std::size_t byteOffset) const { return Layout().CaretRect(byteOffset); }

std::size_t Text::CaretAt(Vec2 local) const { return Layout().CaretAt(local); }

void Text::Emit(Batch& batch) const {
  // The current style goes along because SetTextColor changes it without dropping the layout.
  if (!_text.empty()) Layout().Emit(batch, _style);
}

// The reference holds only until a setter drops the layout or a changed rectangle replaces it.
const TextLayout& Text::Layout() const {
  const Rect& rect = GetNode().LocalRect();
  if (!_layout || rect != _layoutRect) {
    _layout = std::make_unique<TextLayout>(_text, _style, rect);
    _layoutRect = rect;
  }
  return *_layout;
}

void Text::CloneTo(Node& node) const { CopyGraphicTo(node.Add<Text>(_text, _style)); }

}  // namespace zv
