#pragma once

#include "events/framework/modal_event_banner.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"

namespace zv {

/// The invitation to a season: a picture, the time left, and a button that leads on to the event's own screen.
class ModalJoinBanner : public ModalEventBanner {
 protected:
  /// Gives the picture's node, 780 by 810 and clipped, to paint in.
  Node& BuildBanner(std::string title, std::string message, kit::Tone tone);

  Ref<TimeRemainUI> timeRemainUI;
  /// Hidden to begin with.
  Ref<Node> closeButton;
};

}  // namespace zv
