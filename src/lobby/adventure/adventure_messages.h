#pragma once

#include "core/types/adventure_background_type.h"
#include "engine/base/ref.h"

// What the road tells the main menu.

namespace zv {

class Node;

/// The road has started, or stopped, moving by itself.
struct AdventureClaimFlowMessage {
  bool IsPlaying = false;
};

/// The milestone's card is to become the lobby's background.
struct AdventureBackgroundForcedMessage {
  Ref<Node> Card;
  AdventureBackgroundType Background = AdventureBackgroundType::none;
};

}  // namespace zv
