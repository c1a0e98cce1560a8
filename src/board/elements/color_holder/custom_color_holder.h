#pragma once

#include "board/elements/box_element.h"
#include "board/level/level_enums.h"

namespace zv {

class CustomColorHolderModel;

/// Makes a box take one colour only, for the whole level. The storage and the router have the rule.
class CustomColorHolder final : public BoxElement {
 public:
  /// `None` clears the element.
  void Apply(ItemColor color);
  ItemColor LockedColor() const { return _lockedColor; }
  bool IsActive() const { return _lockedColor != ItemColor::None; }

 private:
  void OnClear() override;

  ItemColor _lockedColor = ItemColor::None;
  Ref<CustomColorHolderModel> _model;
};

}  // namespace zv
