#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/task/routine.h"

namespace zv {

class ZizoVazaBoxController;
class ZizoVazaItemController;

/// Glides its item from the path into its slot, turns it round to face the gate, and hands it to the box. It runs as a
/// routine of the item.
class ItemEnterAnimator {
 public:
  explicit ItemEnterAnimator(ZizoVazaItemController& owner) : _owner(owner) {}

  void Reset() { _targetBox = nullptr; }
  /// Only from the path. It follows the item's slot should that move, and parks on `slotLevelPos` when there is none.
  void Begin(ZizoVazaBoxController& box, Vec3 slotLevelPos);

 private:
  Routine RunEnterCurve(Ref<ZizoVazaBoxController> box, Vec3 slotLevelPos);
  void Arrive(ZizoVazaBoxController& box);

  ZizoVazaItemController& _owner;
  Ref<ZizoVazaBoxController> _targetBox;
  RoutineHandle _runCo;
};

}  // namespace zv
