#pragma once

#include <vector>

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {
namespace kit {
class LabelButton;
}

/// The developers' panel: tabs over scrolling pages of tools. docs/cheats.md describes them.
class ModalCheat final : public ModalOf<> {
 private:
  void Build() override;
  Task<> Initialize() override;
  void DidExit() override;
  /// Once the tabs are laid out: every title at the size at which the longest one fits, so that the rows read as one.
  Routine EvenTabTitles();

  std::vector<Ref<kit::LabelButton>> _tabs;
};

}  // namespace zv
