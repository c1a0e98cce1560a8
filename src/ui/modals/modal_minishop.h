#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class ShopController;

/// The shop's list in a modal, for a player who is short of coins.
class ModalMinishop final : public Modal {
 public:
  /// Over whatever is open, which stays.
  static void Open(Action onClose = {});

 private:
  void Build() override;
  void DidEnter() override;

  Ref<ShopController> _shopController;
};

template <>
struct ViewBinding<ModalType::modal_mini_shop> : Binds<ModalMinishop> {};

}  // namespace zv
