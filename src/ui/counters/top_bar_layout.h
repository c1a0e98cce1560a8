#pragma once

#include "engine/base/math.h"

// Where the lobby's top bar puts its counters, in canvas units from the middle of the top of the safe area. A popup
// that raises a copy of a counter above its backdrop puts it here too, so that the copy covers the dimmed original.

namespace zv::top_bar_layout {

inline constexpr float kY = -100;
/// The counters are a little narrower than elsewhere, so that the heart's "+" and the coin keep apart.
inline constexpr Vec2 kCounterSize{280, 92};
inline constexpr float kAvatarX = -440;
inline constexpr float kSettingsX = 456;

struct Counters {
  float heartsX;
  float coinsX;
};

/// Beside the avatar, the counters fill the room up to the settings; without it, they stand as a pair in the middle.
constexpr Counters CountersFor(bool hasAvatar) { return hasAvatar ? Counters{-150, 225} : Counters{-175, 200}; }

}  // namespace zv::top_bar_layout

namespace zv::level_top_bar_layout {

/// In a level, a popup's coin counter stands in the top-left corner, clear of the level's title tile, which is 440
/// wide in the middle: its centre from that corner of the safe area.
inline constexpr Vec2 kCoins{165, -120};
inline constexpr Vec2 kCoinsSize{250, 92};

}  // namespace zv::level_top_bar_layout
