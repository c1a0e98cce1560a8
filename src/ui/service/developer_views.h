#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace zv {

/// The developers' own views that the game's screens make room for: the cheats register them by these keys, and a
/// screen places them where they belong without knowing them.
namespace developer_views {

/// Opens the cheat panel; it shows only in developer mode.
inline constexpr std::string_view kCheatButton = "button_cheat";
/// Wins or loses the level at once.
inline constexpr std::string_view kLevelResult = "cheat_level_result";

/// Opens the cheat panel.
void OpenCheatPanel();

/// A new child of `parent` called `name`, made from the view registered under `key`.
Node& Place(Node& parent, std::string_view key, std::string_view name);

}  // namespace developer_views
}  // namespace zv
