#pragma once

#include "engine/task/flow.h"
#include "engine/task/wait.h"

namespace zv {

/// A running routine, for stopping it. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<detail::Flow>& flow) : _flow(flow) {}

  bool IsRunning() const {
    const auto flow = _flow.lock();
    return flow && !flow->IsDone() && !flow->IsStopping();
  }
  /// Ends it where it waits and destroys its locals. From inside itself, it runs on up to its next wait.
  void Stop() const {
    if (const auto flow = _flow.lock()) flow->Stop();
  }

 private:
  std::weak_ptr<detail::Flow> _flow;
};

/// A flow that belongs to a component and stops when that is disabled or destroyed: the form for animations and
/// anything else that must not outlive its view. It does nothing until `Component::StartRoutine` takes it or another
/// flow awaits it. It can await whatever a task can. Stopping it also stops a routine that it awaits, whereas a task
/// that it awaits runs on.
///
///     Routine Door::Slide(float to) {
///       while (!IsAt(to)) {
///         Step(to, Time::Delta());
///         co_await NextFrame();
///       }
///     }
///     _slide = StartRoutine(Slide(kOpen));
class [[nodiscard]] Routine {
 public:
  struct promise_type : detail::PromiseBase {
    template <class... Args>
    explicit promise_type(Args&... args) : PromiseBase(std::make_shared<detail::Flow>(), KeepAlive(args...)) {}
    Routine get_return_object() {
      Attach(std::coroutine_handle<promise_type>::from_promise(*this));
      return Routine(GetFlow());
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    void return_void() const {}
  };

  Routine(Routine&&) = default;
  ~Routine() {
    if (_flow) _flow->Stop();
  }

  bool await_ready() const { return false; }
  bool await_suspend(detail::Awaiting awaiting) const { return awaiting.flow->Enter(_flow); }
  void await_resume() const { _flow->Rethrow(); }

 private:
  friend class Component;
  explicit Routine(std::shared_ptr<detail::Flow> flow) : _flow(std::move(flow)) {}

  std::shared_ptr<detail::Flow> _flow;
};

}  // namespace zv
