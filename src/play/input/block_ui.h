#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Marks a piece of UI, with all below it, as one that lets touches through to the board.
class BlockUI final : public Component {};

}  // namespace zv
