#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zv {

class HeartUI;

/// A centred row of heart slots, as large as fit its node. 720 by 140.
class HeartContainer final : public Component {
 public:
  /// Shows `max` slots, of which the first `current` are filled. Slots beyond `max` that an earlier call made stay
  /// as they were.
  void Initilaize(int current, int max);

 private:
  void Build() override;

  std::vector<Ref<HeartUI>> _hearts;
};

}  // namespace zv
