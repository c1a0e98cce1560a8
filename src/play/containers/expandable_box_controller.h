#pragma once

#include "play/containers/box_controller.h"

namespace zv {

/// The pond: a holder whose body and touch area stretch to its data size, or else to its slots.
class ExpandableBoxController final : public ZizoVazaBoxController {
 public:
  ExpandableBoxController() : ZizoVazaBoxController("Board/pond") {}

  void ReconfigureLayout(float spX, float spY, int visualSlots, Vec2 slotOffset) override;

 private:
  void UpdateModelForLayout(Vec2 footprint);
};

}  // namespace zv
