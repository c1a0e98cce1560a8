/*
 * Holds analytics events in a first-in, first-out queue: `OnUpdate` sends the oldest each frame,
 * refreshing the balances first, and a pause or quit drains the rest.
 */
#include "analytics/firebase_updater.h"

#include "analytics/firebase_tracker.h"
#include "engine/base/process_state.h"
#include "engine/scene/engine.h"

namespace zv {
namespace {

const Owned<Ref<FirebaseUpdater>> s_instance;

}  // namespace

void FirebaseUpdater::CreateInstance() {
  if (!s_instance) s_instance = Engine::Get().PersistentScene().AddChild("FirebaseUpdater").Add<FirebaseUpdater>();
}

FirebaseUpdater* FirebaseUpdater::TryGetInstance() { return s_instance ? &**s_instance : nullptr; }

void FirebaseUpdater::Enqueue(Action onLog) {
  _queue.push_back({.onLog = std::move(onLog)});
  // The quit hooks that run after ours have no later frame to wait for.
  if (_hasQuit) Flush();
}

void FirebaseUpdater::Flush() {
  while (!_queue.empty()) SendOldest();
}

void FirebaseUpdater::OnUpdate() {
  if (!_queue.empty()) SendOldest();
}

void FirebaseUpdater::OnAppPause(bool paused) {
  if (paused) Flush();
}

void FirebaseUpdater::OnAppQuit() {
  // Set before the flush, so an event that arrives during it or later is sent within its own
  // `Enqueue`.
  _hasQuit = true;
  Flush();
}

void FirebaseUpdater::SendOldest() {
  // The entry leaves the queue before it runs, so an action may enqueue another event without
  // being sent twice.
  const FirebaseQueueData entry = std::move(_queue.front());
  _queue.pop_front();
  FirebaseTracker::SetBalanceUserProperties();
  if (entry.onLog) entry.onLog();
}

}  // namespace zv
