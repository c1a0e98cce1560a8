#pragma once

#include "board/elements/item_element.h"
#include "board/level/level_enums.h"

namespace zv {

struct BeginCoverMagnetFlightMessage;
class CoveredUnitModel;

/// A towel over an item. Until it comes off, the item is routed and sorted as a covered one of the towel's colour.
class CoveredUnit final : public ItemElement {
 public:
  /// `None` clears the element.
  void Apply(ItemColor coverColor);
  /// The item has its real colour at once; the towel leaves after the delay.
  void Reveal(float visualDelay);
  /// Uncovers the item, whose box may then complete, and gives the towel to fly; null when none is in view.
  Node* BeginMagnetFlight();
  void EndMagnetFlight();

  /// The towel is on.
  bool IsActive() const { return _isActive; }
  ItemColor RealColor() const { return _realColor; }
  ItemColor CoverColor() const { return _coverColor; }
  /// A towel that has come off is never shown again.
  void SetModelVisible(bool visible) override;

 private:
  void OnBind() override;
  void OnClear() override;
  /// The element takes its visual when it is made, and again in `Apply` should it have none.
  void OnCreate() override {
    if (FindItem()) EnsureModel();
  }
  void EnsureModel();
  void OnMagnetBegan(const BeginCoverMagnetFlightMessage& message);
  void Uncover();
  void SetAnimalCovered(bool covered);

  bool _isActive = false;
  ItemColor _realColor = ItemColor::None;
  ItemColor _coverColor = ItemColor::None;
  Ref<CoveredUnitModel> _model;
};

}  // namespace zv
