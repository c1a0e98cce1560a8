#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zv {

class CountLabel;

/// The barn, with the number of items that it still holds.
class GarageModel final : public Component {
 public:
  static constexpr Vec2 kSize{7.2f, 8.84f};
  /// The heights, in the garage's space, at which items stand in the door and wait under the roof.
  static constexpr float kDoorY = 2.8f;
  static constexpr float kBacklogY = -1.5f;

  /// The count stands upright however the garage is turned.
  void Show();
  void Hide();
  void SetCount(int count);
  const CountLabel& Label() const { return *_label; }

 private:
  void Build() override;

  Ref<CountLabel> _label;
};

}  // namespace zv
