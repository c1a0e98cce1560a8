#pragma once

#include "board/elements/countdown_lock.h"

namespace zv {

class CountLockerModel;

/// A glass case over a box, which shatters when its count runs out.
class CountLocker final : public CountdownLock {
 private:
  void ShowShut() override;
  void ShowTick() override;
  void ShowOpening() override;
  void ResetVisual() override;

  Ref<CountLockerModel> _model;
};

}  // namespace zv
