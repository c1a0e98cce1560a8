#pragma once

#include <array>
#include <string_view>

#include "campaign/boosters/booster_config_data.h"
#include "core/messenger/subscription.h"
#include "playerdata/services/base_service.h"

namespace zv {

class BoosterButton;
class BoosterUIManager;
enum class FeatureType : int;

/// The stock of boosters. Each gets its opening stock once, when the campaign reaches its level.
class BoosterService final : public BaseService {
 public:
  static constexpr std::array BoosterTypes{BoosterType::UNDO, BoosterType::SHUFFLE, BoosterType::EXTRA_CAPACITY,
                                           BoosterType::REMOVE_ITEM};

  /// `NONE` for a feature that is no booster.
  static BoosterType GetBoosterTypeByFeatureType(FeatureType feature);

  Task<> Initialize() override;
  /// The start-up check: notes the boosters that the level has unlocked, and grants nothing. It runs again when the
  /// cloud save has replaced the record.
  void CheckUnlocksWithoutGrant();

  int GetCount(BoosterType type) const;
  bool HasBooster(BoosterType type) const { return GetCount(type) > 0; }
  BoosterConfig GetConfig(BoosterType type) const;

  /// These two only change the stock; `ResourceService` calls them and reports the change.
  void AddBooster(BoosterType type, int quantity);
  void UseBoosterData(BoosterType type, int quantity);
  /// Spends one booster for a use; false when there is none.
  bool Use(BoosterType type, std::string_view placement);

  /// That booster's button on the bar; null outside a level.
  BoosterButton* FindButton(BoosterType type) const;

  /// The bar, which enters itself here. Tests false outside a level.
  Ref<zv::BoosterUIManager> BoosterUIManager;

 private:
  void GrantNewlyUnlocked();

  BoosterDefaultValueRemoteConfig _openingStock;
  Subscription _levelChanges;
};

}  // namespace zv
