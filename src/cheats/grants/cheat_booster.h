#pragma once

#include "engine/scene/component.h"

namespace zv {

class Dropdown;
class TextField;

/// Adds boosters, with no reward modal.
class CheatBooster final : public Component {
 private:
  void Build() override;
  void Grant() const;

  Ref<Dropdown> _dropDown;
  Ref<TextField> _valueInput;
};

}  // namespace zv
