#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class TextField;

/// Where the player types a gift code.
class ModalGiftCode final : public Modal {
 private:
  void Build() override;
  Task<> OnClaimButtonClicked();

  Ref<TextField> _input;
  bool _isProcessing = false;
};

template <>
struct ViewBinding<ModalType::modal_gift_code> : Binds<ModalGiftCode> {};

}  // namespace zv
