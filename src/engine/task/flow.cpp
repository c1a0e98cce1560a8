#include "engine/task/flow.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/task/cancel.h"
#include "engine/task/scheduler.h"

namespace zv::detail {
namespace {

std::list<Flow*>& LiveCoroutines() {
  static const Owned<std::list<Flow*>> flows;
  return *flows;
}

}  // namespace

Flow::~Flow() {
  if (_error && !_errorSeen) Log::Uncaught(_error);
}

void Flow::Resume() {
  if (!_frame) return;
  const auto self = shared_from_this();
  _nested.reset();
  if (!_stopping) {
    _running = true;
    _frame.resume();
    _running = false;
  }
  if (_stopping) Abort();
}

void Flow::Stop() {
  if (!_frame) return;
  const auto self = shared_from_this();
  _stopping = true;
  // An inner routine may be the one that is running. It resumes this flow when it ends, which then aborts.
  if (const auto nested = _nested; nested && !nested->IsDone()) {
    nested->Stop();
  } else if (!_running) {
    Abort();
  }
}

void Flow::Abort() {
  if (!_frame) return;
  std::exchange(_frame, nullptr).destroy();
  Finish();
}

void Flow::Finish() {
  const auto self = shared_from_this();
  _done = true;
  for (const auto& waiter : std::exchange(_waiters, {})) waiter->Resume();
}

bool Flow::Enter(const std::shared_ptr<Flow>& routine) {
  if (_stopping) return true;
  _nested = routine;
  routine->Resume();
  if (routine->IsDone()) return _stopping;
  routine->AddWaiter(shared_from_this());
  return true;
}

void Flow::Rethrow() {
  _errorSeen = true;
  if (_error) std::rethrow_exception(_error);
}

void Flow::DestroyAll() {
  while (!LiveCoroutines().empty()) {
    const auto flow = LiveCoroutines().front()->shared_from_this();
    flow->_waiters.clear();
    flow->_nested.reset();
    flow->Abort();
  }
}

PromiseBase::PromiseBase(std::shared_ptr<Flow> flow, std::shared_ptr<const void> keptAlive)
    : _flow(std::move(flow)),
      _keptAlive(std::move(keptAlive)),
      _listed(LiveCoroutines().insert(LiveCoroutines().end(), _flow.get())) {}

PromiseBase::~PromiseBase() {
  _flow->_frame = nullptr;
  LiveCoroutines().erase(_listed);
}

// What the waiters' frames throw stays in their promises, so nothing escapes here.
// NOLINTNEXTLINE(bugprone-exception-escape)
void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> frame) const noexcept {
  const auto finished = flow;  // this awaiter lives in the frame
  frame.destroy();
  finished->Finish();
}

Pledge::~Pledge() {
  if (_flow->IsDone()) return;
  // Not from here: a destructor is no place to run the waiting flows.
  Scheduler::Post([flow = _flow] {
    flow->Fail(std::make_exception_ptr(Cancelled{}));
    flow->Finish();
  });
}

}  // namespace zv::detail
