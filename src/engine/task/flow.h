#pragma once

#include <coroutine>
#include <exception>
#include <list>
#include <memory>
#include <vector>

/// The machinery under `Task` and `Routine`. Game code has no use for it.
namespace zv::detail {

/// The state that a coroutine, or a completion source, shares with those who wait for it.
class Flow : public std::enable_shared_from_this<Flow> {
 public:
  virtual ~Flow();

  bool IsDone() const { return _done; }
  bool HasFailed() const { return _error != nullptr; }
  bool IsStopping() const { return _stopping; }

  /// Runs the coroutine up to its next wait.
  void Resume();
  /// Ends a routine, and the routine that it awaits: now, or at its next wait when it is running.
  void Stop();
  void Fail(std::exception_ptr error) { _error = std::move(error); }
  /// Marks the flow done and resumes those who wait for it.
  void Finish();
  void AddWaiter(std::shared_ptr<Flow> waiter) { _waiters.push_back(std::move(waiter)); }
  /// Starts `routine` as a part of this flow; true when this flow has to wait.
  bool Enter(const std::shared_ptr<Flow>& routine);
  /// Throws what the flow ended with, which from then on counts as seen.
  void Rethrow();

  /// Drops every coroutine that is still waiting, without resuming anybody.
  static void DestroyAll();

 private:
  friend class PromiseBase;
  void Abort();

  std::coroutine_handle<> _frame;
  std::exception_ptr _error;
  std::vector<std::shared_ptr<Flow>> _waiters;
  std::shared_ptr<Flow> _nested;
  bool _done = false;
  bool _running = false;
  bool _stopping = false;
  bool _errorSeen = false;
};

class PromiseBase {
 public:
  struct FinalAwaiter {
    std::shared_ptr<Flow> flow;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> frame) const noexcept;
    void await_resume() const noexcept {}
  };

  PromiseBase(std::shared_ptr<Flow> flow, std::shared_ptr<const void> keptAlive);
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  ~PromiseBase();

  FinalAwaiter final_suspend() const noexcept { return {_flow}; }
  void unhandled_exception() const { _flow->Fail(std::current_exception()); }
  const std::shared_ptr<Flow>& GetFlow() const { return _flow; }

 protected:
  void Attach(std::coroutine_handle<> frame) const { _flow->_frame = frame; }

  /// The first parameter of a member coroutine is its object: one that is shared stays in memory until the end.
  static std::shared_ptr<const void> KeepAlive() { return nullptr; }
  template <class Self, class... Rest>
  static std::shared_ptr<const void> KeepAlive(Self& self, Rest&...) {
    if constexpr (requires { self.weak_from_this(); }) {
      return self.weak_from_this().lock();
    } else {
      return nullptr;
    }
  }

 private:
  std::shared_ptr<Flow> _flow;
  std::shared_ptr<const void> _keptAlive;
  std::list<Flow*>::iterator _listed;
};

/// The flow of whichever coroutine is awaiting, so that awaiters need not be templates.
struct Awaiting {
  template <class Promise>
  Awaiting(std::coroutine_handle<Promise> frame) : flow(frame.promise().GetFlow()) {}

  const std::shared_ptr<Flow>& flow;
};

/// Shared by the copies of a completion source. When the last one goes unanswered, its task is cancelled.
class Pledge {
 public:
  explicit Pledge(std::shared_ptr<Flow> flow) : _flow(std::move(flow)) {}
  Pledge(const Pledge&) = delete;
  Pledge& operator=(const Pledge&) = delete;
  ~Pledge();

 private:
  std::shared_ptr<Flow> _flow;
};

}  // namespace zv::detail
