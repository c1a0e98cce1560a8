#pragma once

// The room that the main menu's parts leave to each other, in canvas units from the edges of the safe area.

namespace zv::lobby_layout {

/// The bottom bar is drawn over every sheet. The icon of the open tab rises about 70 above it.
inline constexpr float kBottomBarHeight = 200;
inline constexpr float kTopBarHeight = 200;
/// The width of a phone, which the bars keep on any screen.
inline constexpr float kPageWidth = 1080;
/// The developer panel's button, the same on every sheet that has one: its centre from the lower left corner.
inline constexpr float kCheatsButtonX = 135;
inline constexpr float kCheatsButtonY = kBottomBarHeight + 70;

}  // namespace zv::lobby_layout
