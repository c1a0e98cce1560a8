#pragma once

#include "events/framework/lobby_event_button.h"

namespace zv {

class CurrentWinStreakUI;
class WinStreakNextRewardProgressUI;

/// The win streak's banner under the home sheet's top bar, centred in a space of 1040 by 260: the crown with what the
/// next win is worth, the bar towards the next reward, and the countdown.
class WinStreakLobbyButton final : public LobbyEventButton {
 public:
  void Initialize() { ApplyLockState(); }
  /// Where the points land.
  Node& Crown() const { return Medallion(); }
  /// Counts the waiting points into the bar, and hands out the rewards that they reach.
  void ShowNextRewardProgress(Action onComplete);
  /// Announces a new step of the streak.
  Sequence ShowNextWinStreak();

  /// Where the streak strip waits, beyond the edge of the widest screen, and where it shows.
  Vec2 currentWinStreakHidePos{-1300, -200};
  Vec2 currentWinStreakShowPos{0, -200};

 private:
  void Build() override;
  const IEventUnlock& EventUnlock() const override;
  void OnActiveEvent() override;
  void OnInactiveEvent() override;
  void OnClickActive() override;
  std::string GetTextLevelUnlock() const override;

  void ShowCurrentState();
  void ShowMultiplier();
  void RevealMultiplier();

  Ref<Node> _goActive;
  Ref<WinStreakNextRewardProgressUI> _winStreakNextRewardProgressUI;
  Ref<Text> _txtCurrentMultiplier;
  Ref<CurrentWinStreakUI> _winStreakUI;
};

}  // namespace zv
