#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Switches the `Text` of its node between the normal look and the premium one.
class PremiumNameStyle final : public Component {
 public:
  // TODO(lobby): the premium look.
  void SetPremium(bool /*premium*/) {}
};

}  // namespace zv
