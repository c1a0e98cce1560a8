#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "commerce/shop/bundle_pack_csv.h"
#include "commerce/shop/shop_messages.h"
#include "core/time/update_modules.h"
#include "engine/values/date_time.h"
#include "engine/values/ordered_map.h"
#include "events/schedule/live_ops_event_type.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// The packs on sale, their limits and their rewards. A pack with a duration is on sale from when it is first offered
/// until it times out, which is for good; a scheduled one is on sale while its live-ops window is open.
class ShopService final : public BaseService, public IUpdateRealTime {
 public:
  /// The packs that are sold only inside a live-ops window of theirs.
  static const OrderedMap<GameProductId, LiveOpsEventType> ScheduledPacks;

  Task<> Initialize() override;
  void UpdateRealTime(float deltaTime) override;

  /// It may be sold at all.
  bool IsPurchasable(GameProductId id) const;
  /// It may be sold, and is on sale now.
  bool CanBuyProduct(GameProductId id) const;
  bool IsUnlockPack(GameProductId id) const;
  bool IsInSchedule(LiveOpsEventType type) const;
  /// An empty row, which is never sold, when the table lacks the pack.
  const BundlePackCsv& GetBundlePackCsvById(GameProductId id) const;

  /// The maximum date for a sale without an end, and the minimum date for one that has not begun.
  DateTime GetTimeEndPack(GameProductId id) const;
  /// Starts the sale period, if the pack has one that has not started.
  void UnlockDurationProduct(GameProductId id);
  void SetProductTimeout(GameProductId id);

  /// Counts, grants and shows a bought pack.
  void OnPurchaseBundle(GameProductId id, std::string_view earnSource = {}, std::string_view sourceDetail = {});
  int GetNumberBought(GameProductId id) const;
  bool HasBought(GameProductId id) const;
  bool HasBoughtInMiniPack(GameProductId id) const;
  void AddMiniPackBought(GameProductId id);

 private:
  void OnUnlockPack(const ShopUnlockPackMessage& message);
  void WatchScheduledPacks();
  void EndElapsedSales();

  std::vector<BundlePackCsv> _bundlePacks;
  std::set<GameProductId> _openScheduledPacks;
};

}  // namespace zv
