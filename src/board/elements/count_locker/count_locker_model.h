#pragma once

#include "engine/scene/component.h"

namespace zv {

class CountLabel;
class Rig;

/// The glass case and its count.
class CountLockerModel final : public Component {
 public:
  void Show(int count);
  void TickCount(int count);
  /// Cracks and shatters, once.
  void Hide();
  void ResetForPool();

 private:
  void Build() override;
  void Shatter();

  Ref<Rig> _glass;
  Ref<Rig> _shards;
  Ref<CountLabel> _count;
};

}  // namespace zv
