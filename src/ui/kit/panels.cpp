/*
 * Makes the kit's surfaces, each a single picture whose node is returned for the caller to size
 * and fill. `Dialog` combines a panel with a free content area, a ribbon and an optional close
 * button.
 */
#include "ui/kit/panels.h"

#include "ui/kit/buttons.h"

namespace zv::kit {

Node& Panel(Node& parent, std::string name) {
  const auto panel = Picture(parent, std::move(name), "Kit/panel");
  panel->SetRaycastTarget(true);
  return panel.GetNode();
}

Node& Well(Node& parent, std::string name) { return Picture(parent, std::move(name), "Kit/well").GetNode(); }

Node& Card(Node& parent, std::string name) { return Picture(parent, std::move(name), "Kit/card").GetNode(); }

Node& Card(Node& parent, std::string name, Tone tone) {
  return Picture(parent, std::move(name), Toned("card", tone)).GetNode();
}

Node& Bubble(Node& parent, std::string name) {
  Node& bubble = Picture(parent, std::move(name), "Kit/bubble").GetNode();
  Picture(bubble, "tail", "Kit/bubble_tail").Anchor(anchor::kBottom).At(0, -6);
  return bubble;
}

DialogParts Dialog(Node& parent, std::string title, float height, Action onClose, Tone tone) {
  Node& panel = Panel(parent, "dialog").Sized(kDialogWidth, height);
  // At a height of 900 this leaves 800 by 680. It is added before the ribbon and the button, so
  // they lie over whatever it holds.
  Node& content = panel.AddChild("content").Stretch(70, 130, 70, 90);
  Plaque& ribbon = Ribbon(panel, "title", std::move(title), tone).Anchor(anchor::kTop).At(0, -22);
  Button* close = nullptr;
  // An empty `onClose` makes no button and leaves `close` null, so callers check it before use.
  if (onClose) {
    close = CloseButton(panel).Anchor(anchor::kTopRight).At(-34, -44).Get();
    close->OnClick.Connect(std::move(onClose));
  }
  return {panel, content, ribbon, close};
}

}  // namespace zv::kit
