#pragma once

#include <functional>

#include "core/types/game_product_id.h"
#include "engine/scene/node.h"
#include "remoteconfig/records/mini_pack_remote_config.h"

namespace zv {

/// The carousel of packs that a popup of a level offers a player who is short of coins. The shop makes it.
class IMiniPack {
 public:
  virtual ~IMiniPack() = default;
  /// Is told of every bundle that is bought while the carousel exists.
  virtual void SetCallback(std::function<void(GameProductId)> onPurchased) = 0;
};

/// The carousel for `location` on `node`, which is 1000 by 460 with room for its dots below. Made in app/catalog/.
IMiniPack& AddMiniPack(Node& node, MiniPackLocation location);

}  // namespace zv
