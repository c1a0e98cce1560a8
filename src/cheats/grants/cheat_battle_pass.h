#pragma once

#include "engine/scene/component.h"

namespace zv {

class TextField;

/// Earns season-pass tokens.
class CheatBattlePass final : public Component {
 private:
  void Build() override;
  void Grant() const;

  Ref<TextField> _inputField;
};

}  // namespace zv
