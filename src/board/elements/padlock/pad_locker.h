#pragma once

#include "board/elements/box_lock.h"
#include "board/level/level_enums.h"

namespace zv {

struct KeyUnlockRequestMessage;
class PadLockerModel;

/// A chained padlock that opens once enough keys of its colour have left their boxes.
class PadLocker final : public BoxLock {
 public:
  /// `None`, or a durability that is not positive, clears the element. A display colour of `None` stands for the
  /// lock's own.
  void Apply(ItemColor lockColor, int durability, ItemColor displayColor);
  void HandleKeyUnlockRequest(const KeyUnlockRequestMessage& request);
  /// Counts a key; true when that opened it. A deferred visual is left for the caller to hide.
  bool TryKeyTick(ItemColor color, bool deferVisualHide);
  void Unlock(bool skipVisualHide);

  ItemColor LockColor() const { return _lockColor; }
  /// The keys still needed.
  int Durability() const { return _durability; }
  PadLockerModel* Model() const { return _model.Get(); }

 private:
  void OnBind() override;
  void OnClear() override;

  ItemColor _lockColor = ItemColor::None;
  int _durability = 0;
  Ref<PadLockerModel> _model;
};

}  // namespace zv
