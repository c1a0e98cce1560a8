#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/task/flow.h"
#include "engine/task/wait.h"

namespace zv {

template <class T>
class Task;

namespace detail {

template <class T>
struct FlowOf : Flow {
  std::optional<T> value;
};
template <>
struct FlowOf<void> : Flow {};

template <class T>
struct Returns : PromiseBase {
  using PromiseBase::PromiseBase;
  template <class U = T>
  void return_value(U&& value) {
    static_cast<FlowOf<T>&>(*GetFlow()).value.emplace(std::forward<U>(value));
  }
};
template <>
struct Returns<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() {}
};

}  // namespace detail

/// A flow that waits across frames. It runs at once up to its first wait and goes on by itself whether or not anybody
/// keeps the handle; any number of flows may await it, and awaiting a finished one costs no frame. An exception that
/// nobody awaits is logged. A default-made `Task<>` is already finished.
///
/// A coroutine takes its arguments by value and is never a capturing lambda. One that is a member of a component (or
/// of any class with `weak_from_this`) keeps that object's memory alive, so it may read its fields after it has been
/// destroyed; to end with the component instead, pass `DestroyToken()` to the waits, or write a `Routine`.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Returns<T> {
    template <class... Args>
    explicit promise_type(Args&... args)
        : detail::Returns<T>(std::make_shared<detail::FlowOf<T>>(), detail::PromiseBase::KeepAlive(args...)) {}
    Task get_return_object() {
      this->Attach(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->GetFlow());
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
  };

  Task()
    requires std::is_void_v<T>
  = default;
  /// Any task can stand where its result is not wanted.
  template <class U>
    requires(std::is_void_v<T> && !std::is_void_v<U>)
  Task(const Task<U>& other) : _flow(other._flow) {}

  bool IsDone() const { return !_flow || _flow->IsDone(); }
  /// It ended with an exception or a cancellation.
  bool HasFailed() const { return _flow && _flow->HasFailed(); }
  /// Says that the task is meant to run unattended.
  void Forget() const {}
  /// The result of a finished task; throws what it failed with.
  T Result() const {
    if (!IsDone()) throw std::logic_error("the task has not finished");
    if (_flow) _flow->Rethrow();
    if constexpr (!std::is_void_v<T>) {
      T& value = static_cast<detail::FlowOf<T>&>(*_flow).value.value();
      if constexpr (std::is_copy_constructible_v<T>) {
        return value;
      } else {
        return std::move(value);
      }
    }
  }

  bool await_ready() const { return IsDone(); }
  void await_suspend(detail::Awaiting awaiting) const { _flow->AddWaiter(awaiting.flow); }
  T await_resume() const { return Result(); }

 private:
  template <class>
  friend class Task;
  template <class>
  friend class Completion;
  explicit Task(std::shared_ptr<detail::Flow> flow) : _flow(std::move(flow)) {}

  std::shared_ptr<detail::Flow> _flow;
};

/// The giving end of a task that a callback finishes. Copies share one task and the first answer counts; it resumes the
/// waiting flows at once. If every copy goes away unanswered, the task is cancelled.
///
///     Completion<> closed;
///     OpenReward(reward, [closed] { closed.Complete(); });
///     co_await closed.GetTask();
template <class T = void>
class Completion {
 public:
  Task<T> GetTask() const { return Task<T>(_flow); }
  bool IsDone() const { return _flow->IsDone(); }

  template <class... Value>
  void Complete(Value&&... value) const {
    if (IsDone()) return;
    if constexpr (!std::is_void_v<T>) _flow->value.emplace(std::forward<Value>(value)...);
    _flow->Finish();
  }
  void Fail(std::exception_ptr error) const {
    if (IsDone()) return;
    _flow->Fail(std::move(error));
    _flow->Finish();
  }
  void Cancel() const { Fail(std::make_exception_ptr(Cancelled{})); }

 private:
  std::shared_ptr<detail::FlowOf<T>> _flow = std::make_shared<detail::FlowOf<T>>();
  std::shared_ptr<detail::Pledge> _pledge = std::make_shared<detail::Pledge>(_flow);
};

/// A wait as a task, to run beside others.
Task<> AsTask(Wait wait);

/// Waits for all of them; then throws the first failure, if there was one.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Waits for `condition` for at most `seconds`; false when the time ran out.
Task<bool> WaitUntilOrTimeout(std::function<bool()> condition, float seconds, TimeMode mode = TimeMode::Scaled,
                              CancelToken cancel = {});

/// Waits for `task` until `cancel` fires (`CancelToken::After` makes it a time-out). The task itself runs on.
template <class T>
Task<T> WithCancel(Task<T> task, CancelToken cancel) {
  co_await WaitUntil([&task] { return task.IsDone(); }, std::move(cancel));
  co_return task.Result();
}

}  // namespace zv
