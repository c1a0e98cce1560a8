#pragma once

#include "campaign/unlock/unlock_feature_config_data.h"
#include "core/types/booster_type.h"

namespace zv {

/// The levels at which features unlock. A feature that the table lacks is logged, and is closed for good.
class UnlockFeatureService {
 public:
  /// Takes the remote table whole, or else `config`.
  static void Initialize(const UnlockFeatureConfigData& config);

  static int GetLevelUnlock(FeatureType type);
  static bool IsComingSoon(FeatureType type);
  static bool IsUnlock(FeatureType type);

  static FeatureType FeatureOf(BoosterType booster);
  static bool IsUnlockBooster(BoosterType booster) { return IsUnlock(FeatureOf(booster)); }
  /// Also gives the level at which it unlocks.
  static bool IsUnlockBooster(BoosterType booster, int& level);
};

}  // namespace zv
