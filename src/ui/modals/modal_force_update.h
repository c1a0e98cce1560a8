#pragma once

#include "engine/navigation/view.h"

namespace zv {

class Text;

/// Sends the player to the store for a newer version, and never closes. Its argument is a `ForceUpdateData`.
class ModalForceUpdate final : public Modal {
  void Build() override;
  Task<> Initialize(ViewArgs args) override;

  Ref<Text> _versionText;
};

}  // namespace zv
