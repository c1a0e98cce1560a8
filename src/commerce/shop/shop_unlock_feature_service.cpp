/*
 * Evaluates each product's rule, which has separate condition lists for the pack, its lobby button
 * and its popup. Unlock conditions are watched: their messages lead to `CheckUnlock`, which
 * publishes a lock or unlock message when the result differs from the last one. Button and popup
 * conditions are read only when asked for, and a positive answer also starts the pack's sale
 * period through the shop service. Session popup counts stay in memory, while button unlocks and
 * daily counts go to the shop repository.
 */
#include "commerce/shop/shop_unlock_feature_service.h"

#include "commerce/shop/shop_data_repository.h"
#include "commerce/shop/shop_service.h"
#include "commerce/shop/unlock/shop_unlock_placement.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {
namespace {

std::vector<ShopUnlockFeatureCsv> ResolveRules() {
  const auto& local = ConfigService::Get<ShopUnlockFeatureConfigData>().shopUnlockFeatures;
  const auto remote = MFirebaseRemoteConfig::TryGetRemoteData<ShopUnlockFeatureRemoteData>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::SHOP_UNLOCK_FEATURE_REMOTE_CONFIG));
  if (!remote) {
    LogHelper::Log("Load Shop Unlock Feature Local Config");
    return local;
  }
  LogHelper::Log("Load Shop Unlock Feature Remote Config");
  return MFirebaseRemoteConfig::OverrideById("ShopUnlockFeatureCsv", local, remote->shopUnlockFeatures,
                                             &ShopUnlockFeatureCsv::gameProductId);
}

/// Starts the pack's sale period if it is still to come, and tells whether the pack is on sale.
bool ExposeOffer(GameProductId id) {
  // The start has to come first, because a timed pack without a stored period cannot be bought.
  // For a period that has already ended it changes nothing, and the answer is false.
  PlayerService::ShopService().UnlockDurationProduct(id);
  return PlayerService::ShopService().CanBuyProduct(id);
}

}  // namespace

struct ShopUnlockFeatureService::Feature {
  explicit Feature(const ShopUnlockFeatureCsv& rule)
      : Unlock(rule.gameProductId, rule.unlockConditions),
        Button(rule.gameProductId, rule.buttonConditions),
        Popup(rule.gameProductId, rule.popupConditions) {}

  ShopUnlockPlacement Unlock;
  ShopUnlockPlacement Button;
  ShopUnlockPlacement Popup;
  /// The state that was last announced.
  bool IsUnlocked = false;
};

Task<> ShopUnlockFeatureService::Initialize() {
  _features.clear();
  _popupShownInSession.clear();
  for (const ShopUnlockFeatureCsv& rule : ResolveRules()) {
    const GameProductId id = rule.gameProductId;
    auto feature = std::make_shared<Feature>(rule);
    // Taken once, here: conditions on services that start later read as not met now, and their own start and end
    // messages then announce the change.
    feature->IsUnlocked = feature->Unlock.IsMet();
    // Only the unlock list is listened to. The callback holds the id and not the feature, so it
    // looks up the entry that `_features` has when the message arrives.
    feature->Unlock.ListenChanged([this, id] { CheckUnlock(id); });
    _features[id] = std::move(feature);
  }
  return BaseService::Initialize();
}

bool ShopUnlockFeatureService::IsUnlocked(GameProductId id) const {
  const Feature* feature = FindFeature(id);
  // Evaluated afresh, not taken from `IsUnlocked` of the feature: some conditions, such as the
  // purchase count, send no message, so the announced state can lag behind.
  return !feature || feature->Unlock.IsMet();
}

bool ShopUnlockFeatureService::HasLobbyOffer(GameProductId id) const {
  const Feature* feature = FindFeature(id);
  return feature && (feature->Button.HasConditions() || feature->Popup.HasConditions());
}

bool ShopUnlockFeatureService::CanShowButton(GameProductId id) {
  const Feature* feature = FindFeature(id);
  if (!feature || !feature->Button.HasConditions() || !PlayerService::ShopService().IsPurchasable(id)) return false;
  // Once the stored flag is set, the button conditions are no longer read, so the button stays
  // even if they stop holding. Purchasability and the sale period still count on every call.
  if (ShopDataRepository& shop = PlayerDataContext::ShopRepo(); !shop.IsOfferButtonUnlocked(id)) {
    if (!feature->Button.IsMet()) return false;
    shop.UnlockOfferButton(id);
  }
  return ExposeOffer(id);
}

bool ShopUnlockFeatureService::TryConsumePopup(GameProductId id) {
  const Feature* feature = FindFeature(id);
  if (!feature || !feature->Popup.HasConditions()) return false;
  const bool hasOwnLimit = feature->Popup.HasCondition(ShopUnlockConditionType::MAX_SHOW_IN_SESSION) ||
                           feature->Popup.HasCondition(ShopUnlockConditionType::MAX_SHOW_IN_DAY);
  // A popup without a limit of its own shows at most once per session. With a session limit of 3
  // this check is skipped, and the condition itself passes at counts 0, 1 and 2.
  if (!hasOwnLimit && GetPopupShownInSession(id) > 0) return false;
  // `ExposeOffer` stays last because it starts the sale period. Placed earlier, it would let the
  // time run for a popup that is then not shown.
  if (!PlayerService::ShopService().IsPurchasable(id) || !feature->Popup.IsMet() || !ExposeOffer(id)) return false;
  MarkPopupShown(id);
  return true;
}

void ShopUnlockFeatureService::MarkPopupShown(GameProductId id) {
  const Feature* feature = FindFeature(id);
  if (!feature || !feature->Popup.HasConditions()) return;
  ++_popupShownInSession[id];
  // The daily count is saved only for popups that have a daily limit; the session count is kept
  // for any popup with conditions.
  if (feature->Popup.HasCondition(ShopUnlockConditionType::MAX_SHOW_IN_DAY))
    PlayerDataContext::ShopRepo().AddPopupShownInDay(id);
}

int ShopUnlockFeatureService::GetPopupShownInSession(GameProductId id) const {
  const auto count = _popupShownInSession.find(id);
  return count != _popupShownInSession.end() ? count->second : 0;
}

ShopUnlockFeatureService::Feature* ShopUnlockFeatureService::FindFeature(GameProductId id) const {
  const auto feature = _features.find(id);
  return feature != _features.end() ? feature->second.get() : nullptr;
}

void ShopUnlockFeatureService::CheckUnlock(GameProductId id) {
  Feature& feature = *_features.at(id);
  const bool isUnlocked = feature.Unlock.IsMet();
  // The new state is stored before publishing, so a check set off by a listener compares with the
  // current state. Messages that leave the result as it was end here.
  if (std::exchange(feature.IsUnlocked, isUnlocked) == isUnlocked) return;
  if (isUnlocked) {
    WorldMessenger::Pub(ShopUnlockPackMessage{id});
  } else {
    WorldMessenger::Pub(ShopLockPackMessage{id});
  }
}

}  // namespace zv
