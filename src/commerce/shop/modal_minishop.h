#pragma once

#include "engine/navigation/view.h"
#include "ui/modals/minishop.h"

namespace zv {

class ShopController;

/// The shop's list in a modal, for a player who is short of coins. `OpenMinishop` opens it.
class ModalMinishop final : public Modal {
 private:
  void Build() override;
  void DidEnter() override;

  Ref<ShopController> _shopController;
};

}  // namespace zv
