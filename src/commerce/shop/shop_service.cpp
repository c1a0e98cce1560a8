/*
 * Decides which packs can be bought, runs their sale periods and grants what was bought.
 * `Initialize` settles the pack table and notes the open live-ops windows; each real-time update
 * then compares schedule and clock with what was last recorded and publishes the differences.
 * Purchase counts and sale periods live in the shop repository, while unlock conditions are asked
 * of the unlock feature service, which therefore has to be initialized first.
 */
#include "commerce/shop/shop_service.h"

#include <algorithm>

#include "campaign/resources/resource_service.h"
#include "commerce/ads/ads_service.h"
#include "commerce/shop/shop_config_data.h"
#include "commerce/shop/shop_data_repository.h"
#include "commerce/shop/shop_unlock_feature_service.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "core/time/time_service.h"
#include "core/time/time_update_service.h"
#include "events/schedule/event_schedule_window.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "ui/audio/audio_utils.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

ShopDataRepository& Repository() { return PlayerDataContext::ShopRepo(); }

bool HasLobbyOffer(GameProductId id) { return PlayerService::ShopUnlockFeatureService().HasLobbyOffer(id); }
// Relies on the coin packs standing together in the enum. An id inserted between the first and the
// last would count as a coin pack too.
bool IsCoinPack(GameProductId id) { return id >= GameProductId::coin_pack_1 && id <= GameProductId::coin_pack_6; }
bool SellsRemoveAds(GameProductId id) { return id == GameProductId::remove_ad || id == GameProductId::starter_pack; }

std::vector<BundlePackCsv> ResolvePacks() {
  const std::vector<BundlePackCsv>& local = ConfigService::Get<ShopConfigData>().bundlePacks;
  const auto remote = MFirebaseRemoteConfig::TryGetRemoteData<ShopRemoteData>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::SHOP_REMOTE_CONFIG));
  // An empty remote list is treated like a missing one, so the packaged table stays in use.
  if (!remote || remote->bundlePacks.empty()) {
    LogHelper::Log("Load Shop Local Config");
    return local;
  }
  LogHelper::Log("Load Shop Remote Config");
  return MFirebaseRemoteConfig::OverrideById("BundlePackCsv", local, remote->bundlePacks,
                                             &BundlePackCsv::gameProductId);
}

}  // namespace

const OrderedMap<GameProductId, LiveOpsEventType> ShopService::ScheduledPacks{
    {GameProductId::black_friday, LiveOpsEventType::black_friday}};

Task<> ShopService::Initialize() {
  _bundlePacks = ResolvePacks();
  _openScheduledPacks.clear();
  for (const auto& [id, type] : ScheduledPacks) {
    // Windows that are already open are recorded without a message, so the first update does not
    // announce them as newly opened.
    if (IsInSchedule(type)) _openScheduledPacks.insert(id);
  }
  TimeUpdateService::RegisterUpdateRealTime(this);

  for (const BundlePackCsv& pack : _bundlePacks) {
    const GameProductId id = pack.gameProductId;
    // Packs that are already unlocked get no unlock message, so their sales are started here.
    // Those with a lobby offer wait until the lobby exposes them, or their time would run before
    // the player sees them.
    if (!pack.UnlimitedDuration() && !HasLobbyOffer(id) && IsPurchasable(id)) UnlockDurationProduct(id);
  }
  WorldMessenger::Sub(this, &ShopService::OnUnlockPack);
  return BaseService::Initialize();
}

void ShopService::UpdateRealTime(float) {
  // Registration happens before `Initialize` has finished, so updates are ignored until the
  // service counts as initialized.
  if (State() != ServiceState::INITIALIZED) return;
  WatchScheduledPacks();
  EndElapsedSales();
}

// Leaves the sale period out. Code that is about to start a sale asks this one, because
// `CanBuyProduct` is still false for a timed pack whose period has not begun.
bool ShopService::IsPurchasable(GameProductId id) const {
  if (SellsRemoveAds(id) && PlayerService::AdsService().HasPermanentRemoveAd()) return false;
  if (!IsUnlockPack(id)) return false;
  if (const LiveOpsEventType* type = ScheduledPacks.Find(id); type && !IsInSchedule(*type)) return false;
  const BundlePackCsv& pack = GetBundlePackCsvById(id);
  // With a limit of 2, a pack bought once passes and one bought twice does not.
  return pack.UnlimitedBuy() || GetNumberBought(id) < pack.limitedBuy;
}

bool ShopService::CanBuyProduct(GameProductId id) const {
  if (!IsPurchasable(id)) return false;
  if (GetBundlePackCsvById(id).UnlimitedDuration()) return true;
  // Goes by the stored mark, not by the clock: a sale is over for buyers once `EndElapsedSales`
  // has set the mark.
  return Repository().IsProductDurationUnlock(id) && !Repository().IsProductTimeOut(id);
}

bool ShopService::IsUnlockPack(GameProductId id) const {
  return PlayerService::ShopUnlockFeatureService().IsUnlocked(id);
}

bool ShopService::IsInSchedule(LiveOpsEventType type) const {
  return EventScheduleWindow::TryGetWindow(type).has_value();
}

const BundlePackCsv& ShopService::GetBundlePackCsvById(GameProductId id) const {
  // Static because a reference to it is returned. References to real rows point into
  // `_bundlePacks`, so they must not be kept across another `Initialize`.
  static const BundlePackCsv none;
  const auto pack = std::ranges::find(_bundlePacks, id, &BundlePackCsv::gameProductId);
  return pack != _bundlePacks.end() ? *pack : none;
}

DateTime ShopService::GetTimeEndPack(GameProductId id) const {
  // A scheduled pack ends with its window, whatever duration its row has. A closed window gives
  // the minimum date.
  if (const LiveOpsEventType* type = ScheduledPacks.Find(id)) {
    const auto window = EventScheduleWindow::TryGetWindow(*type);
    return window ? window->end : DateTime::MinValue();
  }
  const BundlePackCsv& pack = GetBundlePackCsvById(id);
  return pack.UnlimitedDuration() ? DateTime::MaxValue() : Repository().GetProductTimeEnd(id, pack.duration);
}

void ShopService::UnlockDurationProduct(GameProductId id) {
  if (!GetBundlePackCsvById(id).UnlimitedDuration()) Repository().UnlockDurationProduct(id);
}

void ShopService::SetProductTimeout(GameProductId id) {
  // Marked before the message goes out, so a listener that asks `CanBuyProduct` already gets
  // false.
  Repository().SetProductTimeOut(id);
  WorldMessenger::Pub(ShopBundleTimeoutMessage{id});
}

void ShopService::OnPurchaseBundle(GameProductId id, std::string_view earnSource, std::string_view sourceDetail) {
  Repository().AddProductBought(id);
  if (IsCoinPack(id)) AudioUtils::PlaySound(SoundEffectName::ui_iap_gold).Forget();

  // The same combined list is granted and shown, so the reward window matches what the player
  // received.
  const std::vector<ResourceItem> rewards =
      ResourceService::CombineResources(ResourceService::GetRewardConverted(GetBundlePackCsvById(id).GetRewards()));
  ResourceService::AddAll(rewards, earnSource, NameOf(id), ResourceFromType::iap, sourceDetail);
  // Must follow the count above: the not-purchased conditions check again on this message and read
  // the stored count.
  WorldMessenger::Pub(ShopBundlePurchasedMessage{id});
  UIService::ShowRewards(rewards, {.pubEventAfterClose = true}).Forget();
}

int ShopService::GetNumberBought(GameProductId id) const { return Repository().GetNumberBought(id); }
bool ShopService::HasBought(GameProductId id) const { return Repository().HasBought(id); }
bool ShopService::HasBoughtInMiniPack(GameProductId id) const { return Repository().HasBoughtInMiniPack(id); }
void ShopService::AddMiniPackBought(GameProductId id) { Repository().AddMiniPackBought(id); }

void ShopService::OnUnlockPack(const ShopUnlockPackMessage& message) {
  // A pack with a lobby offer goes on sale when the lobby first shows it.
  if (!HasLobbyOffer(message.GameProductId)) UnlockDurationProduct(message.GameProductId);
}

void ShopService::WatchScheduledPacks() {
  for (const auto& [id, type] : ScheduledPacks) {
    if (IsInSchedule(type)) {
      // `insert` reports true only when the id was absent, and `erase` returns nonzero only when
      // it was present, so each opening or closing is announced once and not on every update.
      if (_openScheduledPacks.insert(id).second) WorldMessenger::Pub(ShopUnlockPackMessage{id});
    } else if (_openScheduledPacks.erase(id)) {
      WorldMessenger::Pub(ShopLockPackMessage{id});
      WorldMessenger::Pub(ShopBundleTimeoutMessage{id});
    }
  }
}

void ShopService::EndElapsedSales() {
  // Over a copy of the keys, because whoever hears of a time-out may start another sale.
  for (const GameProductId id : Repository().ProductDuration().Keys()) {
    // Scheduled packs are ended by `WatchScheduledPacks`, and a pack already marked must not be
    // announced again.
    if (ScheduledPacks.contains(id) || Repository().IsProductTimeOut(id)) continue;
    // A sale started at 12:00 with a duration of 3600 seconds ends at 13:00. The comparison is
    // strict, so at exactly 13:00 it still runs and the first update after that ends it.
    if (Repository().GetProductTimeEnd(id, GetBundlePackCsvById(id).duration) < TimeService::CurrentTime())
      SetProductTimeout(id);
  }
}

}  // namespace zv
