#pragma once

#include "board/elements/box_lock.h"
#include "board/level/level_enums.h"
#include "engine/base/math.h"

namespace zv {

class ColorLockerModel;

/// A curtain that opens when a box of its colour completes, or the magnet takes that colour.
class ColorLocker final : public BoxLock {
 public:
  /// `None` clears the element.
  void Apply(ItemColor color);
  /// True when that colour opened it.
  bool TryTick(ItemColor color);
  void Unlock();
  ItemColor TargetColor() const { return _targetColor; }

 private:
  void OnBind() override;
  void OnClear() override;
  void EnsureModel();
  /// In the world.
  Vec3 GetSpawnOffset() const;

  ItemColor _targetColor = ItemColor::None;
  Ref<ColorLockerModel> _model;
};

}  // namespace zv
