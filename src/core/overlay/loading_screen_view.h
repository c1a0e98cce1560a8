#pragma once

#include "engine/scene/component.h"

namespace zv {

namespace kit {
class Progress;
}

/// What the loading screen looks like: the farm, the swaying logo, and a bar that glides to each new value.
class LoadingScreenView final : public Component {
 public:
  void SetProgress(float progress) { _progress = progress; }

 private:
  void Build() override;
  void OnUpdate() override;
  void ShowProgress(float shown);

  float _progress = 0;
  Ref<Node> _logo;
  Ref<kit::Progress> _bar;
};

}  // namespace zv
