#pragma once

#include "engine/scene/component.h"

namespace zv {

namespace kit {
class Progress;
}

/// What the loading screen looks like: the farm, the swaying logo, and the progress bar.
class LoadingScreenView final : public Component {
 public:
  /// At once, with its percentage.
  void SetProgress(float shown);

 private:
  void Build() override;
  void OnUpdate() override;

  Ref<Node> _logo;
  Ref<kit::Progress> _bar;
};

}  // namespace zv
