#pragma once

#include "engine/scene/component.h"
#include "engine/values/time_span.h"

namespace zv {

class Text;
class TextField;

/// Moves the game clock by an amount, and makes local notifications come early.
class CheatTime final : public Component {
 private:
  void Build() override;
  void OnUpdate() override;
  void Advance(TimeSpan unit) const;

  Ref<Text> _now;
  Ref<TextField> _input;
  Ref<TextField> _inputNoti;
};

}  // namespace zv
