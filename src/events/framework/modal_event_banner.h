#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

/// A modal that leads on to an event's own screen. Its optional argument is an `Action` that runs once: when that
/// screen closes, or when the banner goes away without it.
class ModalEventBanner : public ModalOf<Action> {
 public:
  /// Closes this banner and whatever is over it, as the event's end does.
  void ForceClose();

 protected:
  /// For the action button. The flow outlives the banner.
  Task<> EnterAsync();

  virtual bool IsOpenEvent() const = 0;
  virtual ModalKey<> MainModalType() const = 0;
  /// Only for an event that is open.
  virtual void OnInitialize() = 0;
  /// Everything between the tap and the event's screen.
  virtual Task<> LeaveForMain() { return CloseAsync(); }

 private:
  Task<> Initialize(Action args) final;

  /// Empty once the event's screen has taken it over.
  Action _onFinished;
};

}  // namespace zv
