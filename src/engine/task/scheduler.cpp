/*
 * Keeps one list of polls per phase; Run calls each poll and drops those that return true. Post is
 * a poll that holds back until the frame number has changed.
 */
#include "engine/task/scheduler.h"

#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/base/time.h"
#include "engine/task/flow.h"

namespace zv {
namespace {

using Polls = std::vector<std::function<bool()>>;

Polls& PollsOf(WaitPhase phase) {
  static const Owned<std::array<Polls, 2>> polls;
  return (*polls)[std::to_underlying(phase)];
}

}  // namespace

void Scheduler::Add(WaitPhase phase, std::function<bool()> poll) { PollsOf(phase).push_back(std::move(poll)); }

void Scheduler::Post(std::function<void()> action) {
  Add(WaitPhase::Update, [posted = Time::Frame(), action = std::move(action)] {
    if (Time::Frame() == posted) return false;
    action();
    return true;
  });
}

void Scheduler::Run(WaitPhase phase) {
  Polls& added = PollsOf(phase);
  // Polls may add others while they run. Taking the list out first keeps that from invalidating
  // the iteration, and leaves new ones for the next pass.
  Polls waiting = std::exchange(added, {});
  std::erase_if(waiting, [](auto& poll) {
    // Starts true, so that a poll that throws before assigning it counts as over.
    bool over = true;
    Guarded([&] { over = poll(); });
    return over;
  });
  std::move(added.begin(), added.end(), std::back_inserter(waiting));
  added = std::move(waiting);
}

void Scheduler::Clear() {
  Polls& update = PollsOf(WaitPhase::Update);
  Polls& endOfFrame = PollsOf(WaitPhase::EndOfFrame);
  // Dropping one thing can queue another, such as the cancellation of a completion source that it held.
  do {
    std::exchange(update, {});
    std::exchange(endOfFrame, {});
    detail::Flow::DestroyAll();
  } while (!update.empty() || !endOfFrame.empty());
}

}  // namespace zv
