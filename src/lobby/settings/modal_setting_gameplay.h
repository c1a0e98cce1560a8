#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

/// The settings in a level: the four switches, and the way out of the level.
class ModalSettingGameplay : public Modal {
 protected:
  /// The dialog with its switches. Gives the area below them, which is `extraHeight` high.
  Node& BuildDialog(float extraHeight);

 private:
  void Build() override;
  void OnClickReturnHome();
};

}  // namespace zv
