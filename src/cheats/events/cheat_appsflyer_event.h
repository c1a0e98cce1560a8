#pragma once

#include "engine/scene/component.h"

namespace zv {

class TextField;

/// Sends an attribution event by name. Its second field takes the tracker's ordinary path, to show that it is mute.
class CheatAppsflyerEvent final : public Component {
 private:
  void Build() override;
  void Send() const;
  void Track() const;

  Ref<TextField> _input;
  Ref<TextField> _inputEventFirebase;
};

}  // namespace zv
