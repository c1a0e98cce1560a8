#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

/// Explains what notifications are for before the system asks for the permission.
class ModalNotiPermission final : public Modal {
  void Build() override;
  void OnClickYes();

  bool _isYesClicked = false;
};

template <>
struct ViewBinding<ModalType::modal_noti_permission> : Binds<ModalNotiPermission> {};

}  // namespace zv
