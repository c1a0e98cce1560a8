#pragma once

#include <functional>

#include "engine/base/time.h"
#include "engine/task/cancel.h"
#include "engine/task/flow.h"
#include "engine/task/scheduler.h"

namespace zv {

/// Something to `co_await` that the frame loop polls once a frame. It ends with the coroutine that awaits it, so its
/// condition may refer to that coroutine's locals. It throws `Cancelled` when its token has fired.
class [[nodiscard]] Wait {
 public:
  Wait(std::function<bool()> isOver, CancelToken cancel, WaitPhase phase = WaitPhase::Update)
      : _isOver(std::move(isOver)), _cancel(std::move(cancel)), _phase(phase) {}

  bool await_ready() { return Poll(); }
  void await_suspend(detail::Awaiting awaiting);
  void await_resume() const;

 private:
  bool Poll();

  std::function<bool()> _isOver;
  CancelToken _cancel;
  WaitPhase _phase;
  std::exception_ptr _error;
};

Wait NextFrame(CancelToken cancel = {});
Wait WaitFrames(int count, CancelToken cancel = {});
/// Ends after this frame has been drawn.
Wait EndOfFrame(CancelToken cancel = {});
/// Seconds of game time; always at least one frame.
Wait Delay(float seconds, CancelToken cancel = {});
/// Seconds of real time; always at least one frame.
Wait DelayReal(float seconds, CancelToken cancel = {});
/// Tests `condition` at once, then once in every later frame.
Wait WaitUntil(std::function<bool()> condition, CancelToken cancel = {});

}  // namespace zv
