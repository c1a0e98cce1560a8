#pragma once

#include "engine/scene/component.h"

namespace zv {

class TextField;

/// Moves the game clock to a date and time.
class CheatDateTime final : public Component {
 private:
  void Build() override;
  void Apply() const;

  Ref<TextField> _input;
  Ref<TextField> _inputHour;
};

}  // namespace zv
