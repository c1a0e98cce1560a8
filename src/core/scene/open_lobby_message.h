#pragma once

namespace zv {

/// The home sheet is being entered, and is about to collect its popups.
struct OpenLobbyMessage {};

}  // namespace zv
