#pragma once

#include "core/types/resource_item.h"
#include "engine/scene/component.h"

namespace zv {

class CanvasGroup;
class ItemReward;

/// A reward that pops up, rises and fades. It then deactivates its node, which hands it back to its pool.
class ShortItemReward final : public Component {
 public:
  void Play(const ResourceItem& item);

 private:
  void Build() override;

  Ref<ItemReward> _reward;
  Ref<CanvasGroup> _group;
};

}  // namespace zv
