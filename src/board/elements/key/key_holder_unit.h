#pragma once

#include "board/elements/item_element.h"
#include "board/level/level_enums.h"

namespace zv {

class KeyFlightFx;
class KeyHolderUnitModel;

/// A key on an item's back. It is used once, on every shut padlock of its colour, when the item leaves its box.
class KeyHolderUnit final : public ItemElement {
 public:
  /// A key colour of `None` clears the element; a display colour of `None` stands for the key colour.
  void Apply(ItemColor keyColor, ItemColor displayColor);
  /// Uses the key: it flies to the first padlock that it opens, or else vanishes.
  void TriggerUnlockBroadcast();
  void Consume();
  /// `onArrive` runs when the key arrives, at once when there is nothing to fly or no target, and also when the flight
  /// is cut short.
  void PlayUnlockFlight(const Node* target, Action onArrive);
  /// For trying the flight by hand: flies the key to the first shut padlock of the scene, which only plays its
  /// opening. Nothing is counted and no lock opens.
  void TestUnlockFlight();

  ItemColor KeyColor() const { return _keyColor; }
  /// The item still carries its key.
  bool IsActive() const { return _isActive; }
  /// A key in flight keeps its own sorting.
  void SetSorting(std::optional<std::string_view> layerName, std::optional<int> order, bool isReplace) override;

 private:
  void OnUnbind() override { EndFlight(false); }
  void OnClear() override;
  /// The element takes its visual when it is made, and again in `Apply` should it have none.
  void OnCreate() override {
    if (FindItem()) EnsureModel();
  }
  void EnsureModel();
  /// Puts the key back in its holder; a key that arrived after its holder went is destroyed.
  void EndFlight(bool arrived);

  ItemColor _keyColor = ItemColor::None;
  bool _isActive = false;
  Ref<KeyHolderUnitModel> _model;
  Ref<KeyFlightFx> _flightFx;
  /// What the key in flight does when it gets there.
  Action _onArrive;
};

}  // namespace zv
