#pragma once

#include "engine/base/math.h"

// Where the lobby's top bar puts its counters, in canvas units from the middle of the top of the safe area. A popup
// that raises a copy of a counter above its backdrop puts it here too, so that the copy covers the dimmed original.

namespace zv::top_bar_layout {

inline constexpr float kY = -100;
/// The hearts' counter is a little narrower than elsewhere, so that its "+" and the coin keep apart; the coins' is
/// wider, so that the largest balance reads at the size of a counter's amount.
inline constexpr Vec2 kHeartsSize{280, 92};
inline constexpr Vec2 kCoinsSize{320, 92};
inline constexpr float kAvatarX = -440;
inline constexpr float kSettingsX = 456;

struct Counters {
  float heartsX;
  float coinsX;
};

/// Beside the avatar, the counters fill the room up to the settings; without it, they stand as a pair in the middle,
/// from the heart's left edge to the coins' right end.
constexpr Counters CountersFor(bool hasAvatar) { return hasAvatar ? Counters{-150, 230} : Counters{-187, 192}; }

}  // namespace zv::top_bar_layout

namespace zv::level_top_bar_layout {

/// In a level, a popup's coin counter stands in the top-left corner, clear of the level's title tile, which is 440
/// wide in the middle: its centre from that corner of the safe area. It is as wide as the lobby's, for the same
/// balance.
inline constexpr Vec2 kCoinsSize = top_bar_layout::kCoinsSize;
inline constexpr Vec2 kCoins{40 + kCoinsSize.x / 2, -120};

}  // namespace zv::level_top_bar_layout
