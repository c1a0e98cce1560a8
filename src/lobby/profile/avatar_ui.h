#pragma once

#include "engine/scene/component.h"

namespace zv {

/// The player's avatar in the home sheet's top bar, which opens the profile. At most 170 across.
// TODO(lobby): its looks and behaviour.
class AvatarUI final : public Component {
 public:
  void LoadAvatar() {}
  void CheckUnlock() {}
};

}  // namespace zv
