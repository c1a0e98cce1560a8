#pragma once

#include <vector>

#include "board/elements/item_element.h"

namespace zv {

class MysteryUnitModel;

/// Hides an item's animal, and all its other elements but a key, until the box reveals it.
class MysteryUnit final : public ItemElement {
 public:
  void Apply(bool linkBack);
  /// Once all of the item's elements have been applied.
  void HideOtherElementModels();
  void Reveal();

  /// The item is hidden.
  bool IsActive() const { return _isActive; }
  bool IsRevealed() const { return !_isActive; }
  /// Its reveal takes the mystery behind it along.
  bool LinkBack() const { return _linkBack; }

 private:
  void OnClear() override;
  const char* ModelKey() const;
  void EnsureModel();
  Node& BodyCenter() const;
  void DespawnModel();

  bool _isActive = false;
  bool _linkBack = false;
  Ref<MysteryUnitModel> _model;
  std::vector<Ref<ItemElement>> _hiddenSiblings;
};

}  // namespace zv
