#include "engine/task/wait.h"

#include <utility>

namespace zv {
namespace {

// Frame times are rounded, so sixty frames of 1/60 s must not fall a hair short of a second.
constexpr double kDelayTolerance = 1e-5;

Wait DelayOn(TimeMode mode, float seconds, CancelToken cancel) {
  const auto start = Time::Frame();
  const double due = Time::Now(mode) + seconds - kDelayTolerance;
  return {[=] { return Time::Frame() > start && Time::Now(mode) >= due; }, std::move(cancel)};
}

}  // namespace

bool Wait::Poll() {
  try {
    if (!_cancel.IsCancelled()) return _isOver();
    _error = std::make_exception_ptr(Cancelled{});
  } catch (...) {
    _error = std::current_exception();
  }
  return true;
}

void Wait::await_suspend(detail::Awaiting awaiting) {
  const WaitPhase phase = _phase;
  // A stopped routine takes this wait with it, and the condition itself may stop it: so the poll keeps the condition.
  Scheduler::Add(phase, [this, kept = std::move(*this), flow = awaiting.flow, began = Time::Frame()]() mutable {
    if (flow->IsDone()) return true;
    if (kept._phase == WaitPhase::Update && Time::Frame() == began) return false;
    if (!kept.Poll()) return false;
    if (!flow->IsDone()) _error = kept._error;
    flow->Resume();
    return true;
  });
}

void Wait::await_resume() const {
  if (_error) std::rethrow_exception(_error);
}

Wait NextFrame(CancelToken cancel) { return WaitFrames(1, std::move(cancel)); }

Wait WaitFrames(int count, CancelToken cancel) {
  return {[due = Time::Frame() + count] { return Time::Frame() >= due; }, std::move(cancel)};
}

Wait EndOfFrame(CancelToken cancel) {
  return {[asked = false]() mutable { return std::exchange(asked, true); }, std::move(cancel), WaitPhase::EndOfFrame};
}

Wait Delay(float seconds, CancelToken cancel) { return DelayOn(TimeMode::Scaled, seconds, std::move(cancel)); }

Wait DelayReal(float seconds, CancelToken cancel) { return DelayOn(TimeMode::Real, seconds, std::move(cancel)); }

Wait WaitUntil(std::function<bool()> condition, CancelToken cancel) {
  return {std::move(condition), std::move(cancel)};
}

}  // namespace zv
