#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace zv {

/// One waiting event: what hands it to the service. It may be empty.
struct FirebaseQueueData {
  Action onLog;
};

/// The queue of analytics events. It sends one a frame, so that a burst costs no hitch, and all of them when the app
/// pauses or quits.
class FirebaseUpdater final : public Component {
 public:
  /// Makes the one instance, which outlives the scenes, unless there is one.
  static void CreateInstance();
  /// Null before that.
  static FirebaseUpdater* TryGetInstance();

  void Enqueue(Action onLog);
  void Flush();

 private:
  void OnUpdate() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  void SendOldest();

  std::deque<FirebaseQueueData> _queue;
  bool _hasQuit = false;
};

}  // namespace zv
