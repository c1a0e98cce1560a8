#pragma once

#include "engine/scene/component.h"

namespace zv {

class TextField;

/// Stores the app version that the next start compares with its own, to try out an update.
class CheatVersion final : public Component {
 private:
  void Build() override;
  void Store() const;

  Ref<TextField> _inputField;
};

}  // namespace zv
