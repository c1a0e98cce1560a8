#pragma once

#include "engine/scene/component.h"

namespace zv {

/// The scrolling list of the packs that can be bought now, filling its node.
class ShopController final : public Component {
 public:
  // TODO(commerce): the list itself.
  void OnShow() {}
};

}  // namespace zv
