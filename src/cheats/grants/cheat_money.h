#pragma once

#include "engine/scene/component.h"

namespace zv {

class Dropdown;
class TextField;

/// Grants any resource and shows it as a reward. An event's tokens are granted only while the event can use them.
class CheatMoney final : public Component {
 private:
  void Build() override;
  void Grant() const;

  Ref<Dropdown> _dropDown;
  Ref<TextField> _idInput;
  Ref<TextField> _valueInput;
};

}  // namespace zv
