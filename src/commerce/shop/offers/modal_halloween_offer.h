#pragma once

#include <vector>

#include "core/types/product_position.h"
#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class PreviewItemRewardUI;
class ShopBundleHalloweenItem;
class TimeRemainUI;

/// Sells the two trick-or-treat packs while the Halloween event runs. Its argument, if any, is a `ProductPosition`.
class ModalHalloweenOffer final : public ModalOf<ProductPosition> {
 public:
  /// One of the packs is on offer.
  static bool CanOpen();
  static void Open(ProductPosition position);

 private:
  void Build() override;
  Task<> Initialize(ProductPosition args) override;
  void RefreshBought();
  void ToggleGift(ShopBundleHalloweenItem& pack);
  void HidePreview();

  std::vector<Ref<ShopBundleHalloweenItem>> _packs;
  Ref<PreviewItemRewardUI> _preview;
  Ref<TimeRemainUI> _timeRemain;
  Ref<ShopBundleHalloweenItem> _previewedPack;
};

template <>
struct ViewBinding<ModalType::modal_halloween_offer> : Binds<ModalHalloweenOffer> {};

}  // namespace zv
