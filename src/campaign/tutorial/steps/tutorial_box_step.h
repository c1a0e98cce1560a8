#pragma once

#include <vector>

#include "campaign/level/campaign_messages.h"
#include "campaign/tutorial/steps/tutorial_base_step.h"
#include "engine/task/cancel.h"
#include "ui/service/ui_options.h"

namespace zv {

class ZizoVazaBoxController;

/// A step that waits for a tap on a box. It gives up when it has found nothing to point at for a second, and looks
/// again when the level is restarted. The hand stays off the revive offer, and comes back with a revive.
class TutorialBoxStep : public TutorialBaseStep {
 public:
  using TutorialBaseStep::TutorialBaseStep;

  void StartStep() final;
  void CompleteStep() final;

 protected:
  using Boxes = std::vector<Ref<ZizoVazaBoxController>>;

  /// The board may still be building: so often it is looked at, so long apart, before the step gives up.
  static constexpr float RetryDelaySeconds = 0.1f;
  static constexpr int MaxRetryCount = 10;

  /// Those of the level's boxes whose tap ends the step; none when there is nothing to point at.
  virtual Boxes SelectTargets(const Boxes& boxes) const = 0;
  virtual void Show(const Boxes& targets) = 0;
  /// Undoes what `Show` did besides the hand.
  virtual void Hide() {}
  virtual std::string_view Interaction() const = 0;

  static void PointAt(const ZizoVazaBoxController& box, TutorialHandDirection direction, std::string hint = {});

 private:
  Task<> BindTargets(CancelToken cancel);
  void Unbind();
  void OnPreTapped();
  void OnStateChanged(const StateChangeMessage& change);

  Boxes _targets;
  Subscription _levelStarts;
  Subscription _stateChanges;
  CancelSource _search;
};

}  // namespace zv
