#pragma once

namespace zv {

/// A season has started or closed. A player who has yet to unlock the event hears of its windows instead.
struct StartWinStreakEventMessage {};
struct EndWinStreakEventMessage {};

}  // namespace zv
