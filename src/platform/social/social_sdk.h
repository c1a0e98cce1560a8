#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/task/task.h"

namespace zv {

class EventLog;

/// The social network's kit, which the game only starts. The stand-in records what it is told under the sink "social".
class SocialSdk {
 public:
  explicit SocialSdk(EventLog& events) : _events(events) {}

  bool IsInitialized() const { return _isInitialized; }
  /// Calls back on a later frame.
  void Init(Action onInitComplete);
  void ActivateApp();
  void SetAdvertiserIdCollectionEnabled(bool enabled);
  void SetDataProcessingOptions(const std::vector<std::string>& options);

 private:
  Task<> FinishInit(Action onInitComplete);

  EventLog& _events;
  bool _isInitialized = false;
};

}  // namespace zv
