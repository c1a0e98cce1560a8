#pragma once

#include "board/elements/countdown_lock.h"

namespace zv {

class HiddenBoxModel;

/// A crate that hides a box and what is in it, and bursts when its count runs out.
class HiddenBox final : public CountdownLock {
 private:
  void ShowShut() override;
  void ShowTick() override;
  void ShowOpening() override;
  void ResetVisual() override;

  Ref<HiddenBoxModel> _model;
};

}  // namespace zv
