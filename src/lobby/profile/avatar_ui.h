#pragma once

#include "core/messenger/subscription.h"
#include "engine/scene/component.h"

namespace zv {

class AvatarPortrait;

/// The player's avatar in the home sheet's top bar, which opens the profile.
class AvatarUI final : public Component {
 public:
  void LoadAvatar();
  /// Hides the button while the profile is locked.
  void CheckUnlock();

 private:
  void Build() override;
  void OnEnable() override;
  void OnDisable() override { _changeFrameSub.Unsubscribe(); }
  void OpenProfile();

  Ref<AvatarPortrait> _portrait;
  Subscription _changeFrameSub;
};

}  // namespace zv
