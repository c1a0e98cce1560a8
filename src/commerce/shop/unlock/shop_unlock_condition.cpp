/*
 * Implements the kinds of condition that a product's rule can be built from, and the factory that
 * picks a kind by its configured type. `IsMet` reads the current state from services and
 * repositories on each call and caches nothing. After `ListenChanged`, the kinds that override
 * `RegisterEvent` call back when a relevant message arrives. That call says only that the answer
 * may have changed, so the receiver has to ask `IsMet` again.
 */
#include "commerce/shop/unlock/shop_unlock_condition.h"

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

template <class... Messages>
void ListenTo(BaseShopUnlockCondition* owner, const Action& onMessage) {
  (WorldMessenger::Sub<Messages>(owner, onMessage), ...);
}

}  // namespace

void BaseShopUnlockCondition::ListenChanged(Action onChanged) {
  // Stored before subscribing, so that a message finds the callback in place. A second call
  // replaces the callback and registers again.
  _onChanged = std::move(onChanged);
  RegisterEvent();
}

bool ShopReachLevelUnlockCondition::IsMet() const {
  // `HasParameter` has to come first, since `Parameter` reads the front of the list, which is
  // undefined for an empty one. With a parameter of 10, level 9 fails and level 10 passes.
  return HasParameter() && PlayerDataContext::CampaignData().CurrentLevel() >= Parameter();
}

void ShopReachLevelUnlockCondition::RegisterEvent() {
  ListenTo<ChangeLevelMessage>(this, [this] { NotifyChanged(); });
}

bool ShopNotPurchaseUnlockCondition::IsMet() const {
  // The parameter is the numeric id of the product that must not have been bought, which can
  // differ from the product that the rule belongs to. Renumbering the enum would change what
  // configured rules refer to.
  return HasParameter() && !PlayerDataContext::ShopRepo().HasBought(static_cast<GameProductId>(Parameter()));
}

void ShopNotPurchaseUnlockCondition::RegisterEvent() {
  ListenTo<ShopBundlePurchasedMessage>(this, [this] { NotifyChanged(); });
}

bool ShopBattlePassOpenCondition::IsMet() const {
  const BattlePassService& pass = PlayerService::BattlePassService();
  // Takes no parameter. Buying the premium pass ends the condition even while the season is open,
  // which is why the purchase message is listened to as well.
  return pass.HasRecord() && pass.IsOpenEvent() && !pass.IsEventTimeEnd() && !pass.IsPurchasedPremium();
}

void ShopBattlePassOpenCondition::RegisterEvent() {
  ListenTo<BattlePassStartSeasonMessage, BattlePassEndSeasonMessage, BattlePassPurchasedMessage>(
      this, [this] { NotifyChanged(); });
}

// This kind registers for no message, so a new ad alone does not lead to a callback; the count is
// read when someone asks.
bool ShopAfterInterUnlockCondition::IsMet() const {
  return HasParameter() && PlayerService::AdsService().InterShownInSession() >= Parameter();
}

bool ShopMaxShowInSessionCondition::IsMet() const {
  // The limit is exclusive: with a parameter of 2, counts 0 and 1 pass and 2 fails, which allows
  // two showings.
  return HasParameter() &&
         PlayerService::ShopUnlockFeatureService().GetPopupShownInSession(gameProductId) < Parameter();
}

bool ShopHalloweenOpenCondition::IsMet() const {
  const HalloweenService& halloween = PlayerService::HalloweenService();
  return halloween.IsConfigLoaded() && halloween.IsOpenEvent();
}

void ShopHalloweenOpenCondition::RegisterEvent() {
  ListenTo<StartHalloweenEventMessage, EndHalloweenEventMessage>(this, [this] { NotifyChanged(); });
}

bool ShopMaxShowInDayCondition::IsMet() const {
  // The repository answers 0 on a new day, so the condition can be met again without any reset
  // here.
  return HasParameter() && PlayerDataContext::ShopRepo().GetPopupShownInDay(gameProductId) < Parameter();
}

bool ShopIapCountCondition::IsMet() const {
  return HasParameter() && PlayerDataContext::TrackingData().GetIapCount() >= Parameter();
}

std::unique_ptr<BaseShopUnlockCondition> ShopUnlockFactory::Create(GameProductId product, ShopUnlockConditionType type,
                                                                   std::vector<int> conditionParams) {
  using enum ShopUnlockConditionType;
  // The parameters are moved out, so `make` may run only once per call; each case returns at once.
  // The kind cannot be deduced from an argument, hence the explicit `operator()` calls below.
  auto make = [&]<class Kind>() -> std::unique_ptr<BaseShopUnlockCondition> {
    return std::make_unique<Kind>(product, std::move(conditionParams));
  };
  switch (type) {
    case REACH_LEVEL:
      return make.operator()<ShopReachLevelUnlockCondition>();
    case NOT_PURCHASE:
      return make.operator()<ShopNotPurchaseUnlockCondition>();
    case CAN_ACTIVE_BATTLE_PASS:
      return make.operator()<ShopBattlePassOpenCondition>();
    case AFTER_INTER:
      return make.operator()<ShopAfterInterUnlockCondition>();
    case MAX_SHOW_IN_SESSION:
      return make.operator()<ShopMaxShowInSessionCondition>();
    case HALLOWEEN_OPEN:
      return make.operator()<ShopHalloweenOpenCondition>();
    case MAX_SHOW_IN_DAY:
      return make.operator()<ShopMaxShowInDayCondition>();
    case IAP_COUNT:
      return make.operator()<ShopIapCountCondition>();
  }
  // Reached only by a value that matches no case. The caller gets null and has to check for it.
  LogHelper::LogErrorFormat("[ShopUnlockFeature] Unsupported condition type: {0}", type);
  return nullptr;
}

}  // namespace zv
