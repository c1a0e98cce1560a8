#pragma once

#include <map>

#include "core/messenger/subscription.h"
#include "core/types/booster_type.h"
#include "engine/scene/component.h"

namespace zv {

class BoosterButton;

/// The booster bar of the gameplay screen: a shelf with a button for each booster. 920 by 220. A cover that is to
/// hide the buttons from the finger must come after it in the same canvas.
class BoosterUIManager final : public Component {
 public:
  /// Null for a type that is no booster.
  BoosterButton* GetBoosterButton(BoosterType type) const;
  void ReloadBooster();

 private:
  void Build() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { _levelLoads.Unsubscribe(); }

  Ref<Node> _holder;
  std::map<BoosterType, Ref<BoosterButton>> _boosterButtons;
  Subscription _levelLoads;
};

}  // namespace zv
