#pragma once

#include "board/elements/item_element.h"

namespace zv {

/// An item of glass. It sorts under the colour `Glass`, needs no box, and is out of the magnet's reach.
class GlassUnit final : public ItemElement {
 public:
  void Apply();
  /// Leaves a puff of smoke where the item is.
  void PlayShatterFx();

  bool IsActive() const { return IsApplied(); }
  bool IsClearable() const override { return IsActive(); }
  bool IsBlockingMagnetSuck() const override { return IsActive(); }

 private:
  void OnClear() override;
};

}  // namespace zv
