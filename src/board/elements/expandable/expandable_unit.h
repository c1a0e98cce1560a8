#pragma once

#include "board/elements/item_element.h"
#include "board/level/level_enums.h"

namespace zv {

class ExpandableUnitModel;

/// Marks an item that belongs in an expandable holder. The rule itself is the item's `IsExpandableItem`.
class ExpandableUnit final : public ItemElement {
 public:
  /// The colour does not matter: every expandable item looks alike.
  void Apply(ItemColor color);
  bool IsActive() const { return IsApplied(); }

 private:
  void OnClear() override;
  /// The element takes its visual when it is made, and again in `Apply` should it have none.
  void OnCreate() override {
    if (FindItem()) EnsureModel();
  }
  void EnsureModel();

  Ref<ExpandableUnitModel> _model;
};

}  // namespace zv
