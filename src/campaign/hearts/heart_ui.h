#pragma once

#include "engine/scene/component.h"

namespace zv {

/// One slot of a row of hearts, filling its node.
class HeartUI final : public Component {
 public:
  /// Filled or empty.
  void SetHeart(bool active);

 private:
  void Build() override;

  Ref<Node> _activeHeart;
};

}  // namespace zv
