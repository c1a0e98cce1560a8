#pragma once

#include "board/elements/item_element.h"
#include "board/level/level_enums.h"

namespace zv {

class MarkerModel;

/// Marks an item that belongs in an expandable holder. The rule itself is the item's `IsExpandableItem`.
class ExpandableUnit final : public ItemElement {
 public:
  void Apply();
  bool IsActive() const { return IsApplied(); }

 private:
  void OnClear() override { SetModelVisible(false); }
  void EnsureModel();

  Ref<MarkerModel> _model;
};

}  // namespace zv
