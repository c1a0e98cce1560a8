#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "remoteconfig/records/mini_pack_remote_config.h"

namespace zv {

/// The carousel of packs inside an offer, filling its node.
class MiniPackController final : public Component {
 public:
  // TODO(commerce): the carousel itself.
  explicit MiniPackController(MiniPackLocation) {}
  /// Is told of every bundle that is bought while the carousel exists.
  void SetCallback(std::function<void(GameProductId)>) {}
};

}  // namespace zv
