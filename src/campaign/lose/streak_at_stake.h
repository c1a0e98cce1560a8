#pragma once

#include <string_view>

#include "analytics/event_arguments.h"

namespace zv {

/// A live event's streak of wins, which a lost level breaks: the revive offer warns of it, and reports how the player
/// kept it.
class IStreakAtStake {
 public:
  virtual ~IStreakAtStake() = default;
  virtual bool IsInWinStreak() const = 0;
  /// The player has revived, in that way, while the streak stood.
  virtual void TrackMilestoneSave(RuziZazivaSaveAction /*action*/) const {}
};

/// The win streak, which the win and lose popups show too.
class IWinStreak : public IStreakAtStake {
 public:
  virtual bool IsOpenEvent() const = 0;
  /// The streak before the last level ended.
  virtual int PreviousWinStreak() const = 0;
};

/// The balloon rise's streak, which the offer warns of first, and the win streak. Made in app/catalog/.
IStreakAtStake& BalloonRiseStreak();
IWinStreak& WinStreak();

/// The view of the balloon's progress beside its warning, registered with the events.
inline constexpr std::string_view kBalloonStreakProgressView = "balloon_rise_lose_progress";

}  // namespace zv
