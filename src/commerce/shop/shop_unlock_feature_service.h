#pragma once

#include <map>
#include <memory>

#include "core/types/game_product_id.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// Decides when a pack, its lobby button and its popup are on offer. A product without a rule is always unlocked and
/// has no lobby offer.
class ShopUnlockFeatureService final : public BaseService {
 public:
  /// Never suspends, so the shop, which starts next, finds the rules in place.
  Task<> Initialize() override;

  bool IsUnlocked(GameProductId id) const;
  bool HasLobbyOffer(GameProductId id) const;
  /// The first time that its conditions are met, this unlocks the button for good and starts the pack's sale period.
  bool CanShowButton(GameProductId id);
  /// True when the offer's popup is due, which counts as a showing and starts the pack's sale period.
  bool TryConsumePopup(GameProductId id);
  /// Counts a showing that the player asked for.
  void MarkPopupShown(GameProductId id);
  int GetPopupShownInSession(GameProductId id) const;

 private:
  struct Feature;

  Feature* FindFeature(GameProductId id) const;
  void CheckUnlock(GameProductId id);

  std::map<GameProductId, std::shared_ptr<Feature>> _features;
  std::map<GameProductId, int> _popupShownInSession;
};

}  // namespace zv
