#pragma once

#include "ui/tabs/tab_sheet.h"

namespace zv {

class ShopController;

/// The lobby's shop tab.
class SheetShop final : public TabSheet {
  void Build() override;
  void DidEnter() override;

  Ref<ShopController> _shopController;
};

}  // namespace zv
