/*
 * Maps each tone to the name its sprites carry and to its outline colour, through one table
 * indexed by the enum.
 */
#include "ui/kit/theme.h"

#include <array>
#include <utility>

#include <fmt/format.h>

namespace zv::kit {
namespace {

struct ToneLook {
  std::string_view name;
  Color outline;
};

/// In the order of `Tone`.
constexpr std::array kTones{
    ToneLook{"green", Color::Rgb(0x27541A)},  ToneLook{"blue", Color::Rgb(0x153F73)},
    ToneLook{"yellow", Color::Rgb(0x70390F)}, ToneLook{"red", Color::Rgb(0x661626)},
    ToneLook{"purple", Color::Rgb(0x39206E)}, ToneLook{"grey", Color::Rgb(0x4B4643)},
};

// `Tone::Red` is 3 and picks the fourth entry, so a new tone needs its entry at the same position;
// `at` rejects a value past the end.
const ToneLook& LookOf(Tone tone) { return kTones.at(std::to_underlying(tone)); }

}  // namespace

const Sprite* Toned(std::string_view family, Tone tone) {
  return Art(fmt::format("Kit/{}_{}", family, LookOf(tone).name));
}

Color OutlineOf(Tone tone) { return LookOf(tone).outline; }

}  // namespace zv::kit
