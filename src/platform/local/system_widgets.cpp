/*
 * Builds the named child nodes, a tinted sprite or a plain line of text, of which system dialogs
 * are made.
 */
#include "platform/local/system_widgets.h"

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"

namespace zv {
namespace {

constexpr float kLineWidth = 800;

}  // namespace

Node& AddShape(Node& parent, std::string name, std::string_view art, Color color) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<Image>(Art(art)).SetColor(color);
  return node;
}

Node& AddText(Node& parent, std::string name, std::string text, TextStyle style) {
  style.richText = false;
  // The box is half as tall again as the letters: size 40 gives 800 by 60.
  Node& node = parent.AddChild(std::move(name)).Sized(kLineWidth, style.size * 1.5f);
  node.Add<Text>(std::move(text), style);
  return node;
}

}  // namespace zv
