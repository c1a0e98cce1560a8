#pragma once

#include "engine/scene/component.h"

namespace zv {

class Toggle;

/// Switches the events' schedule to its test document, from the next start on.
class CheatServerTest final : public Component {
 private:
  void Build() override;
  void OnEnable() override;

  Ref<Toggle> _useServerTest;
};

}  // namespace zv
