#pragma once

#include "engine/navigation/view.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"

namespace zv {

enum class ModalType : int;

/// The invitation to a season: a picture, the time left, and a button that leads on to the event's own screen. Its
/// argument is an `Action`, which runs when that screen closes, or when the invitation goes away without it.
class ModalJoinBanner : public Modal {
 protected:
  /// Gives the picture's node, 780 by 810 and clipped, to paint in.
  Node& BuildBanner(std::string title, std::string message, kit::Tone tone);
  Task<> Initialize(ViewArgs args) override;

  virtual bool IsOpenEvent() const = 0;
  virtual ModalType MainModalType() const = 0;
  /// Only for an event that is open.
  virtual void OnInitialize() = 0;

  Ref<TimeRemainUI> timeRemainUI;
  /// Hidden to begin with.
  Ref<Node> closeButton;

 private:
  Task<> EnterAsync();

  /// Empty once the event's screen has taken it over.
  Action _onFinished;
};

}  // namespace zv
