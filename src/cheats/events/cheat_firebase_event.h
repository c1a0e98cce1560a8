#pragma once

#include "engine/scene/component.h"

namespace zv {

class TextField;

/// Sends an analytics event by name, past the tracker, which is mute in developer mode.
class CheatFirebaseEvent final : public Component {
 private:
  void Build() override;
  void Send() const;

  Ref<TextField> _input;
};

}  // namespace zv
