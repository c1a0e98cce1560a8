/*
 * Declares the shop sheet and binds it to its sheet type, by which the lobby can open it.
 */
#pragma once

#include "ui/service/view_types.h"
#include "ui/tabs/tab_sheet.h"

namespace zv {

class ShopController;

/// The lobby's shop tab.
class SheetShop final : public TabSheet {
  void Build() override;
  void DidEnter() override;

  Ref<ShopController> _shopController;
};

template <>
struct ViewBinding<SheetType::sheet_shop> : Binds<SheetShop> {};

}  // namespace zv
