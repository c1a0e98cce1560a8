#pragma once

#include <deque>

#include "engine/base/signal.h"
#include "engine/navigation/view.h"
#include "engine/task/task.h"
#include "ui/service/view_types.h"

namespace zv {

class CampaignService;

/// What the player sees between a win and the next level: a queue of popups, each of which hands on to the next. It
/// stops with the campaign's session.
class WinFlow {
 public:
  explicit WinFlow(CampaignService& campaign) : _campaign(campaign) {}

  /// Fills the queue for a win of that level.
  void CheckWinFlowPopups(int wonLevel);
  /// Runs the first step that is left.
  void ExecuteAfterWinActions();
  void Clear() { _actions.clear(); }

 private:
  void CollectAndGoOn();
  /// Shows the modal for `delayMilliseconds` of game time, then closes it, which runs the next step.
  Task<> AutoCloseModalAsync(ModalKey<> key, int delayMilliseconds);
  Task<> ShowPopupWin();
  void HandleClickNextLevel();
  void HandleWatchAdsX2();
  Task<> ShowRemoveAdsPopupThenNextLevel();
  Task<> CoverAndNextLevel(bool afterRemoveAdsPopup);

  CampaignService& _campaign;
  std::deque<Action> _actions;
};

}  // namespace zv
