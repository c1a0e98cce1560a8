/*
 * Runs delayed callbacks as routines of the given component, waiting by scaled time, real time or
 * frames before handing over to Call, which logs an empty callback instead of invoking it.
 */
#include "core/helpers/extension.h"

#include "core/log/log_helper.h"

namespace zv {
namespace {

void Call(const Action& callback) {
  if (callback) {
    callback();
  } else {
    LogHelper::Log("Call back is destroyed");
  }
}

// The callback is taken by value, so the routine keeps its own copy during the wait.
Routine CallAfterSeconds(float seconds, TimeMode mode, Action callback) {
  co_await (mode == TimeMode::Real ? DelayReal(seconds) : Delay(seconds));
  Call(callback);
}

Routine CallAfterFrames(int frames, Action callback) {
  // A count of zero or less skips the wait.
  for (int i = 0; i < frames; ++i) co_await EndOfFrame();
  Call(callback);
}

}  // namespace

RoutineHandle Extension::StartDelayMethod(Component& owner, float seconds, Action callback) {
  return owner.StartRoutine(CallAfterSeconds(seconds, TimeMode::Scaled, std::move(callback)));
}

RoutineHandle Extension::StartDelayMethodRealTime(Component& owner, float seconds, Action callback) {
  return owner.StartRoutine(CallAfterSeconds(seconds, TimeMode::Real, std::move(callback)));
}

RoutineHandle Extension::StartDelayMethodByFrame(Component& owner, int frames, Action callback) {
  return owner.StartRoutine(CallAfterFrames(frames, std::move(callback)));
}

}  // namespace zv
