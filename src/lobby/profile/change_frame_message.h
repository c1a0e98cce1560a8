#pragma once

namespace zv {

/// The player has lost frames, perhaps the one that they wear.
struct ChangeFrameMessage {};

}  // namespace zv
