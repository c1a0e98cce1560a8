#pragma once

#include "engine/navigation/view.h"
#include "ui/modals/modal_no_internet_data.h"

namespace zv {

/// Says that the device is offline, and closes when a retry finds it online. Its argument is a `ModalNoInternetData`.
class ModalNoInternet final : public Modal {
  void Build() override;
  Task<> Initialize(ViewArgs args) override;
  void OnClickCheck();
  Task<> Check();

  Ref<Node> _loadingCheck;
  Ref<Node> _btnClose;
  ModalNoInternetData _data;
};

}  // namespace zv
