/*
 * Changes the player's shop record and saves it: purchase counts, sale periods, button unlocks and
 * daily popup counts. A sale period is stored as a start time and a timed-out mark, and its end is
 * worked out from the duration that the caller passes.
 */
#include "commerce/shop/shop_data_repository.h"

#include "core/time/time_service.h"

namespace zv {

void ShopDataRepository::AddProductBought(GameProductId id) {
  ++MutablePlayerData().ProductBought[id];
  Save();
}

void ShopDataRepository::UnlockDurationProduct(GameProductId id) {
  // An existing entry is left alone, so a repeated call neither moves the start time nor clears
  // the timed-out mark, and saves nothing.
  if (MutablePlayerData().ProductDurationInfo.TryAdd(id, {.TimeUnlock = TimeService::CurrentTime()})) Save();
}

DateTime ShopDataRepository::GetProductTimeEnd(GameProductId id, int durationSeconds) const {
  const ProductDurationInfo* period = ProductDuration().Find(id);
  return period ? period->TimeUnlock.AddSeconds(durationSeconds) : DateTime::MinValue();
}

void ShopDataRepository::SetProductTimeOut(GameProductId id) {
  if (ProductDurationInfo* period = MutablePlayerData().ProductDurationInfo.Find(id)) period->IsTimeOut = true;
  Save();
}

void ShopDataRepository::UnlockOfferButton(GameProductId id) {
  MutablePlayerData().ProductTrigger[id] = true;
  Save();
}

void ShopDataRepository::AddMiniPackBought(GameProductId id) {
  ++MutablePlayerData().MiniPackBought[id];
  Save();
}

int ShopDataRepository::GetPopupShownInDay(GameProductId id) const {
  return TimeService::IsOnNewDay(PlayerData().PopupShownDay) ? 0 : PlayerData().PopupShownInDay.ValueOr(id);
}

void ShopDataRepository::AddPopupShownInDay(GameProductId id) {
  PlayerShopCollection& shop = MutablePlayerData();
  // The day and its counts are replaced together, on the first showing of a new day. Until then
  // `GetPopupShownInDay` answers 0 over the old counts. After 3 showings yesterday, today reads 0
  // and this call leaves 1.
  if (TimeService::IsOnNewDay(shop.PopupShownDay)) {
    shop.PopupShownDay = TimeService::TodayMidnight();
    shop.PopupShownInDay = {};
  }
  ++shop.PopupShownInDay[id];
  Save();
}

}  // namespace zv
