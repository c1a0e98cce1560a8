/*
 * Builds the strip at the top of an event's screen and opens the how-to-play modal from it. The
 * overload that takes an intro key wraps it in a click handler and passes that to the other one,
 * which makes the nodes. `OpenEventIntro` later looks the title up by the node names given there,
 * so the names must agree.
 */
#include "events/framework/event_header.h"

#include "engine/ui/safe_area.h"
#include "ui/service/ui_service.h"

namespace zv {

TimeRemainUI& AddEventHeader(Modal& screen, std::string title, kit::Tone tone, ModalKey<Ref<Node>> intro) {
  // The handler outlives this call, so it holds a `Ref` and does nothing once that is empty.
  Ref<Modal> owner = screen;
  return AddEventHeader(screen, std::move(title), tone, [owner, intro] {
    if (owner) OpenEventIntro(*owner, intro);
  });
}

TimeRemainUI& AddEventHeader(Modal& screen, std::string title, kit::Tone tone, Action onInfo) {
  Node& safeArea = screen.GetNode().AddChild("safe_area");
  safeArea.Add<SafeArea>();
  Node& header = safeArea.AddChild("header").Anchor(anchor::kTop).At(0, -kit::kScreenTitleTop);
  kit::Ribbon(header, "title", std::move(title), tone).Sized(kit::kScreenTitleSize.x, kit::kScreenTitleSize.y);
  if (onInfo) {
    kit::IconButton(header, "info", Art("Kit/icon_info"), kit::Tone::Blue, kit::ButtonShape::Round)
        .At(-452, 20)
        .Sized(116, 122)
        ->OnClick.Connect(std::move(onInfo));
  }
  kit::CloseButton(header).At(452, 20)->OnClick.Connect(&screen, &Modal::Close);
  return header.AddChild("timer").At(0, -110).Add<TimeRemainUI>();
}

void OpenEventIntro(Modal& screen, ModalKey<Ref<Node>> intro, float backDropAlpha) {
  // Without such a header the intro still opens, with an empty title.
  Node* header = screen.GetNode().Find("header");
  Ref<Node> title(header ? header->Find("title") : nullptr);
  // The intro brings its own title in this one's place, and hides this one while it is up.
  UIService::OpenModal(intro, title, {.closeWhenClickOnBackDrop = true, .backDropAlpha = backDropAlpha});
}

}  // namespace zv
