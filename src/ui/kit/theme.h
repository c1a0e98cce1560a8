#pragma once

#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/text/text_style.h"

namespace zv::kit {

// The palette.

inline constexpr Color kInk = Color::Rgb(0x4A2A17);
inline constexpr Color kCream = Color::Rgb(0xFFF6DF);
inline constexpr Color kSand = Color::Rgb(0xF6DFAE);
inline constexpr Color kWood = Color::Rgb(0xD9954B);
inline constexpr Color kWoodDark = Color::Rgb(0x9A5B27);
inline constexpr Color kGrass = Color::Rgb(0x7ED348);
inline constexpr Color kGrassDark = Color::Rgb(0x4FA22B);
inline constexpr Color kSky = Color::Rgb(0x4FC3F7);
inline constexpr Color kSkyDark = Color::Rgb(0x1E8FD6);
inline constexpr Color kSun = Color::Rgb(0xFFD23F);
inline constexpr Color kSunDark = Color::Rgb(0xF29D12);
inline constexpr Color kBerry = Color::Rgb(0xFF5D5D);
inline constexpr Color kBerryDark = Color::Rgb(0xC93240);
inline constexpr Color kPlum = Color::Rgb(0xB07CF7);
inline constexpr Color kPlumDark = Color::Rgb(0x7A48CC);
inline constexpr Color kNight = Color::Rgb(0x2B2350);
/// For running text on cream, where ink would be too heavy.
inline constexpr Color kCocoa = Color::Rgb(0x74431F);

/// The colours that buttons, ribbons, cards and bars come in. Green goes on, blue is the other choice, yellow watches
/// an advertisement, red gives something up, and purple is special.
enum class Tone { Green, Blue, Yellow, Red, Purple, Grey };

/// The member of a family of kit sprites: `Toned("button", Tone::Red)` is "Kit/button_red".
const Sprite* Toned(std::string_view family, Tone tone);
/// The outline of that tone's sprites, which lettering on them shares.
Color OutlineOf(Tone tone);

/// Chunky lettering with an outline and a drop, which reads on anything.
constexpr TextStyle Outlined(float size, Color color = kWhite, Color outline = kInk) {
  return {.size = size,
          .color = color,
          .outlineWidth = 1.5f + size * 0.075f,
          .outlineColor = outline,
          .shadowOffset = {0, -size * 0.07f},
          .shadowColor = outline};
}
/// Flat lettering, for cream and sand.
constexpr TextStyle Plain(float size, Color color = kCocoa) { return {.size = size, .color = color}; }
constexpr TextStyle Wrapped(TextStyle style) {
  style.wrap = true;
  return style;
}
constexpr TextStyle Aligned(TextStyle style, TextAlign align) {
  style.align = align;
  return style;
}

// The type scale. Every style shrinks to fit its box.

/// The one big word of a celebration.
inline constexpr TextStyle kHero = Outlined(128, kSun);
inline constexpr TextStyle kTitle = Outlined(76);
inline constexpr TextStyle kButton = Outlined(64);
/// Amounts and counts over art.
inline constexpr TextStyle kNumber = Outlined(52);
/// A message straight on a backdrop or on art.
inline constexpr TextStyle kOverlay = Wrapped(Outlined(52));
inline constexpr TextStyle kSmall = Outlined(38);
// These three are for panels and cards.
inline constexpr TextStyle kHeading = Plain(58, kInk);
inline constexpr TextStyle kBody = Wrapped(Plain(48));
inline constexpr TextStyle kCaption = Wrapped(Plain(36, kWoodDark));

}  // namespace zv::kit
