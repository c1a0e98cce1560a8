#pragma once

#include "play/items/item_shadow.h"

namespace zv {

/// The shadow of a long item: one skeleton under each of its segments.
class LongItemShadow final : public ItemShadow {
 public:
  void Init(ZizoVazaItemModel& visual) override;
  void ReleaseForPool() override;

 private:
  void Build() override;
  void Follow(const Node& visual) override;
  void EachSkeleton(const std::function<void(Rig&)>& action) const override;

  Ref<Rig> _rearSkeleton;
  Ref<Node> _frontHost;
  Ref<Node> _rearHost;
  Ref<Node> _segFront;
  Ref<Node> _segRear;
};

}  // namespace zv
