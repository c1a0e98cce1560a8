#pragma once

#include "engine/navigation/view.h"

namespace zv {

/// Explains what notifications are for before the system asks for the permission.
class ModalNotiPermission final : public Modal {
  void Build() override;
  void OnClickYes();

  bool _isYesClicked = false;
};

}  // namespace zv
