#pragma once

#include "engine/navigation/view.h"

namespace zv {

/// The developers' panel: tabs over scrolling pages of tools. docs/cheats.md describes them.
class ModalCheat final : public Modal {
 private:
  void Build() override;
  Task<> Initialize(ViewArgs args) override;
  void DidExit() override;
};

}  // namespace zv
