/*
 * Combines waits and tasks into new tasks, written as coroutines.
 */
#include "engine/task/task.h"

#include "engine/base/log.h"

namespace zv {

Task<> AsTask(Wait wait) { co_await wait; }

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      // Awaiting a task marks its error as seen, so later failures must be logged here or they
      // would vanish.
      if (first) {
        Log::Uncaught(std::current_exception());
      } else {
        first = std::current_exception();
      }
    }
  }
  if (first) std::rethrow_exception(first);
}

Task<bool> WaitUntilOrTimeout(std::function<bool()> condition, float seconds, TimeMode mode, CancelToken cancel) {
  const CancelToken timeout = CancelToken::After(seconds, mode);
  bool met = false;
  // The condition is asked first, so it wins when both come true in one poll.
  co_await WaitUntil([&] { return (met = condition()) || timeout.IsCancelled(); }, std::move(cancel));
  co_return met;
}

}  // namespace zv
