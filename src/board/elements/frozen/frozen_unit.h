#pragma once

#include "board/elements/item_element.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace zv {

class FrozenUnitModel;
struct RemoveItemCompletionMessage;

/// Ice that holds an item in its box. Every completion on the board chips one point off.
class FrozenUnit final : public ItemElement {
 public:
  /// Once the item stands in its slot. A text position of zero stands for the item's own.
  void Apply(int durability, bool showText, Vec3 textWorldPos);
  /// The frozen item beside this one, which shakes along with it.
  void SetPartner(FrozenUnit* partner) { _partner = Ref(partner); }
  void TryTick();

  bool IsActive() const { return _isActive; }
  int Durability() const { return _durability; }
  FrozenUnit* Partner() const { return _partner.Get(); }
  bool IsBlockingRelease() const override { return _isActive; }
  bool IsBlockingEntry() const override { return _isActive; }
  bool IsBlockingCoverPeel() const override { return _isActive; }

 private:
  void OnBind() override;
  void OnUnbind() override;
  void OnClear() override;
  /// The element takes its visual when it is made, and again in `Apply` should it have none.
  void OnCreate() override {
    if (FindItem()) EnsureModel();
  }
  void EnsureModel();
  void OnItemsRemoved(const RemoveItemCompletionMessage& removal);
  void OnTapBlocked();
  void OnTapWhileFrozen();
  void Thaw();
  void ResumeAnimal();

  bool _isActive = false;
  int _durability = 0;
  Ref<FrozenUnitModel> _model;
  Ref<FrozenUnit> _partner;
  Tween _shakeTween;
};

}  // namespace zv
