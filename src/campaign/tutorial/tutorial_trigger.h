#pragma once

#include <memory>

#include "campaign/tutorial/tutorial_config_data.h"
#include "core/messenger/subscription.h"
#include "engine/base/signal.h"
#include "engine/task/task.h"

namespace zv {

class TutorialHandler;

ZV_ENUM(TutorialStatus, WAITING, DOING, COMPLETE);

/// Starts one tutorial when its level starts, at most once in a run of the app.
class TutorialTrigger final : public Tracked {
 public:
  TutorialTrigger(TutorialConfigCsv config, Action onComplete);
  ~TutorialTrigger() override;

  void StartNextStep();
  /// Ends a running tutorial where it is, and leaves it `DOING`. False when none was running.
  bool Abandon();

 private:
  Task<> TryStart();
  void Complete();

  TutorialConfigCsv _config;
  Action _onComplete;
  TutorialStatus _status = TutorialStatus::WAITING;
  std::unique_ptr<TutorialHandler> _handler;
  Subscription _levelStarts;
};

}  // namespace zv
