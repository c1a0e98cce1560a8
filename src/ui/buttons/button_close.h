#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Makes the button on its node close the top modal of the container that holds it.
class ButtonClose final : public Component {
 public:
  void OnClickClose();

 private:
  void Build() override;
};

}  // namespace zv
