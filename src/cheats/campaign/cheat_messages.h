#pragma once

namespace zv {

/// The panel asks for the level being played to end. Outside a level nobody listens.
struct CheatWinMessage {};
struct CheatLoseMessage {};

}  // namespace zv
