#pragma once

#include "engine/navigation/view.h"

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

}  // namespace zv
