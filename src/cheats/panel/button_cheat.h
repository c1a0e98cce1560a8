#pragma once

#include "engine/scene/component.h"

namespace zv {

/// The button that opens the cheat panel. It shows only in developer mode.
class ButtonCheat final : public Component {
 public:
  static void OpenPanel();

 private:
  void Build() override;
};

}  // namespace zv
