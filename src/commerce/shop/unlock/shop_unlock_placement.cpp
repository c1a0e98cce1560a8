#include "commerce/shop/unlock/shop_unlock_placement.h"

#include <algorithm>

#include "analytics/tracking/tracking_data_repository.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_messages.h"
#include "commerce/ads/ads_service.h"
#include "commerce/shop/shop_data_repository.h"
#include "commerce/shop/shop_messages.h"
#include "commerce/shop/shop_unlock_feature_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_messages.h"
#include "seasonal/halloween/halloween_service.h"
#include "seasonal/season_pass/battle_pass_messages.h"
#include "seasonal/season_pass/battle_pass_service.h"

namespace zv {
namespace {

using enum ShopUnlockConditionType;

bool CanActivateBattlePass() {
  const BattlePassService& pass = PlayerService::BattlePassService();
  return pass.HasRecord() && pass.IsOpenEvent() && !pass.IsEventTimeEnd() && !pass.IsPurchasedPremium();
}

bool IsHalloweenOpen() {
  const HalloweenService& halloween = PlayerService::HalloweenService();
  return halloween.IsConfigLoaded() && halloween.IsOpenEvent();
}

bool IsConditionMet(GameProductId productId, const ShopUnlockConditionCsv& condition) {
  if (condition.conditionType == CAN_ACTIVE_BATTLE_PASS) return CanActivateBattlePass();
  if (condition.conditionType == HALLOWEEN_OPEN) return IsHalloweenOpen();
  if (condition.conditionParams.empty()) return false;

  const int parameter = condition.conditionParams.front();
  switch (condition.conditionType) {
    case REACH_LEVEL:
      return PlayerDataContext::CampaignData().CurrentLevel() >= parameter;
    case NOT_PURCHASE:
      return !PlayerDataContext::ShopRepo().HasBought(static_cast<GameProductId>(parameter));
    case AFTER_INTER:
      return PlayerService::AdsService().InterShownInSession() >= parameter;
    case MAX_SHOW_IN_SESSION:
      return PlayerService::ShopUnlockFeatureService().GetPopupShownInSession(productId) < parameter;
    case MAX_SHOW_IN_DAY:
      return PlayerDataContext::ShopRepo().GetPopupShownInDay(productId) < parameter;
    case IAP_COUNT:
      return PlayerDataContext::TrackingData().GetIapCount() >= parameter;
    default:
      return false;
  }
}

template <class... Messages>
void ListenTo(ShopUnlockPlacement* owner, const Action& onChanged) {
  (WorldMessenger::Sub<Messages>(owner, onChanged), ...);
}

}  // namespace

ShopUnlockPlacement::ShopUnlockPlacement(GameProductId productId, std::vector<ShopUnlockConditionCsv> conditions)
    : _productId(productId), _conditions(std::move(conditions)) {
  for (const ShopUnlockConditionCsv& condition : _conditions) {
    if (!IsDefined(condition.conditionType))
      LogHelper::LogErrorFormat("[ShopUnlockFeature] Unsupported condition type: {0}", condition.conditionType);
  }
}

bool ShopUnlockPlacement::HasCondition(ShopUnlockConditionType type) const {
  return std::ranges::count(_conditions, type, &ShopUnlockConditionCsv::conditionType) > 0;
}

bool ShopUnlockPlacement::IsMet() const {
  return std::ranges::all_of(_conditions,
                             [this](const auto& condition) { return IsConditionMet(_productId, condition); });
}

void ShopUnlockPlacement::ListenChanged(const Action& onChanged) {
  if (HasCondition(REACH_LEVEL)) ListenTo<ChangeLevelMessage>(this, onChanged);
  if (HasCondition(NOT_PURCHASE)) ListenTo<ShopBundlePurchasedMessage>(this, onChanged);
  if (HasCondition(CAN_ACTIVE_BATTLE_PASS))
    ListenTo<BattlePassStartSeasonMessage, BattlePassEndSeasonMessage, BattlePassPurchasedMessage>(this, onChanged);
  if (HasCondition(HALLOWEEN_OPEN)) ListenTo<StartHalloweenEventMessage, EndHalloweenEventMessage>(this, onChanged);
}

}  // namespace zv
