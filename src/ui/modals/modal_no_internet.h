#pragma once

#include "engine/navigation/view.h"
#include "ui/modals/modal_no_internet_data.h"
#include "ui/service/view_types.h"

namespace zv {

/// Says that the device is offline, and closes when a retry finds it online. Its argument is a `ModalNoInternetData`.
class ModalNoInternet final : public ModalOf<ModalNoInternetData> {
  void Build() override;
  Task<> Initialize(ModalNoInternetData args) override;
  void OnClickCheck();
  Task<> Check();

  Ref<Node> _loadingCheck;
  Ref<Node> _btnClose;
  ModalNoInternetData _data;
};

template <>
struct ViewBinding<ModalType::modal_no_internet> : Binds<ModalNoInternet> {};

}  // namespace zv
