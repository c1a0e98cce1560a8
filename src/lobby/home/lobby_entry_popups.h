#pragma once

#include <optional>
#include <vector>

#include "core/types/resource_item.h"
#include "lobby/home/lobby_popup_queue.h"

namespace zv {

class AvatarUI;
class LobbyEventButtons;
class RaceEventLobbyButton;
class RaceEventService;
class WinStreakPointAnimation;

/// Knows which popups are due when the player enters the home sheet, in which order, and how each leads to the next.
class LobbyEntryPopups final : public Tracked {
 public:
  LobbyEntryPopups(Ref<LobbyEventButtons> buttons, Ref<AvatarUI> avatar, Ref<WinStreakPointAnimation> winStreakPoints)
      : _buttons(std::move(buttons)), _avatar(std::move(avatar)), _winStreakPoints(std::move(winStreakPoints)) {}

  /// Queues what is due behind whatever an earlier entry has left. Pending rewards are granted now, and shown later.
  void EnqueueDuePopups();
  LobbyPopupQueue& Queue() { return _queue; }

 private:
  void CheckShowPopupPendingRewards();
  void EnqueueRewards(std::optional<std::vector<ResourceItem>> rewards);
  void CheckForcedProfile();

  // Of these, only one may invite the player to an event.
  void CheckTriggerWinStreak();
  void CheckForcedHalloween();
  void CheckRaceBanner(RaceEventService& race, ModalKey<Action> banner, const Ref<RaceEventLobbyButton>& button);
  void CheckBalloonRiseBanner();
  /// Queues `open` if `isDue` and this entry has no such invitation yet.
  bool TryEnqueueJoinBanner(bool isDue, Action open);

  void CheckSeasonEnd();
  void SettleSeason(bool isContinue);
  void ShowBonusBank(int gold, bool isContinue);

  void CheckLobbyOffers();
  void CheckRateUs();
  void CheckChainOffer();
  void EnqueueHalloweenOffer();
  void CheckNotificationPermission();

  /// A callback that does `refresh` and continues the queue.
  Action ContinueAfter(Action refresh);

  LobbyPopupQueue _queue;
  Ref<LobbyEventButtons> _buttons;
  Ref<AvatarUI> _avatar;
  Ref<WinStreakPointAnimation> _winStreakPoints;
  bool _isJoinBannerQueued = false;
};

}  // namespace zv
