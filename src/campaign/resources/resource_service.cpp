/*
 * Routes every grant and expense to whoever keeps that kind of resource, and reports it. A grant
 * reaches its keeper first, then the ad network, then analytics, whose event includes the balance
 * left afterwards. The same rules for reading a quantity serve granting, display and merging,
 * which matters for unlimited hearts: their quantity is hours when small and seconds when large.
 */
#include "campaign/resources/resource_service.h"

#include <algorithm>

#include "analytics/applovin_tracker.h"
#include "analytics/firebase_tracker.h"
#include "campaign/boosters/booster_service.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/money/money_service.h"
#include "campaign/resources/resource_owner.h"
#include "core/helpers/game_extension.h"
#include "engine/base/saturating_add.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

// Decides the unit of an unlimited heart quantity. The threshold itself still counts as hours.
bool CountsHours(int quantity) { return quantity <= ResourceService::UNLIMITED_HEART_CONVERT_THRESHOLD; }

// A quantity of 2 that counts as hours becomes 7200; one above the threshold is seconds already.
int UnlimitedHeartSeconds(int quantity) { return CountsHours(quantity) ? quantity * kSecondsPerHour : quantity; }

// For quantities in seconds, 1800 reads "30m" and 5400 reads "1.5h". Minutes are cut, not rounded:
// 90 seconds would read "1m".
std::string UnlimitedHeartText(int quantity) {
  if (CountsHours(quantity)) return fmt::format("{0}h", quantity);
  if (quantity < kSecondsPerHour) return fmt::format("{0}m", quantity / kSecondsPerMinute);
  // Rounds to a tenth of an hour: 4000 seconds are 11.1 tenths, which become 11 and then 1.1.
  std::string hours = fmt::format("{0}", RoundToInt(quantity * 10.0 / kSecondsPerHour) / 10.0);
  // The formatted number has a point, whatever the player's language uses.
  std::ranges::replace(hours, '.', GameExtension::DecimalSeparator());
  return hours + "h";
}

/// Earning and spending these goes into analytics.
bool IsCurrency(ResourceType type) { return type == ResourceType::money || type == ResourceType::booster; }

/// Coins are reported to the ad network by their own service, and looks not at all.
bool NeedsAdNetworkReport(ResourceType type) {
  return type != ResourceType::money && type != ResourceType::avatar && type != ResourceType::frame;
}

// The campaign's own kinds go to their services, the rest to an outside owner. A kind without an
// owner is dropped silently.
void HandToOwner(const ResourceItem& item) {
  const auto [type, id, quantity] = item;
  switch (type) {
    case ResourceType::money:
      MoneyService::AddMoney(static_cast<MoneyType>(id), quantity);
      break;
    case ResourceType::heart:
      PlayerService::HeartService().AddHeart(quantity, false);
      break;
    case ResourceType::unlimited_heart:
      PlayerService::HeartService().AddHeartInfinity(UnlimitedHeartSeconds(quantity));
      break;
    case ResourceType::booster:
      PlayerService::BoosterService().AddBooster(static_cast<BoosterType>(id), quantity);
      break;
    case ResourceType::extra_max_heart:
      PlayerService::HeartService().SetExtraMaxHeart(quantity);
      break;
    default:
      if (IResourceOwner* owner = ResourceOwnerOf(type)) owner->Receive(item);
      break;
  }
}

// Reads the remaining balance at the moment of the call, so the balance has to be changed before
// the event is made.
ResourceEvent EventOf(const ResourceItem& item, std::string_view source, std::string_view sourceId,
                      std::string_view placement) {
  return {.resourceType = item.ResourceType,
          .resourceId = item.Id,
          .source = std::string(source),
          .sourceId = std::string(sourceId),
          .value = item.Quantity,
          .remainingValue = ResourceService::GetRemainValue(item.ResourceType, item.Id),
          .placement = std::string(placement)};
}

// Filters the rows of a reward table. A chest that is only for display is never granted, and a
// kind without an owner to ask is accepted.
bool CanReceive(const ResourceItemCsv& row) {
  if (row.resourceType == ResourceType::chest_display) return false;
  const IResourceOwner* owner = ResourceOwnerOf(row.resourceType);
  return !owner || owner->CanReceive(row.ToResourceItem());
}

}  // namespace

void ResourceService::Add(const ResourceItem& reward, std::string_view earnSource, std::string_view earnSourceId,
                          ResourceFromType fromType, std::string_view sourceDetail, std::string_view placement) {
  HandToOwner(reward);
  if (NeedsAdNetworkReport(reward.ResourceType))
    ApplovinTracker::LogVirtualResourceTransaction(reward.ResourceType, reward.Id, reward.Quantity);
  // Analytics follows coins and boosters only, and leaves out what a cheat granted.
  if (!IsCurrency(reward.ResourceType) || fromType == ResourceFromType::cheat) return;

  const ResourceEvent event = EventOf(reward, earnSource, earnSourceId, placement);
  // `sourceDetail` matters only for a purchase; other grants ignore it.
  if (fromType == ResourceFromType::iap) {
    FirebaseTracker::LogBuyResource(event, sourceDetail);
  } else {
    FirebaseTracker::LogResource(event);
  }
}

void ResourceService::AddAll(const std::vector<ResourceItem>& rewards, std::string_view earnSource,
                             std::string_view earnSourceId, ResourceFromType fromType, std::string_view sourceDetail) {
  // One at a time, so each event shows the balance after its own reward: two grants of 10 coins to
  // an empty balance report 10 and 20.
  for (const ResourceItem& reward : rewards) Add(reward, earnSource, earnSourceId, fromType, sourceDetail);
}

void ResourceService::Sub(const ResourceItem& item, std::string_view spendSource, std::string_view spendSourceId,
                          std::string_view placement) {
  // Other kinds cannot be spent here: the call does nothing and reports nothing.
  if (!IsCurrency(item.ResourceType)) return;
  if (item.ResourceType == ResourceType::money) {
    MoneyService::SubMoney(static_cast<MoneyType>(item.Id), item.Quantity);
  } else {
    PlayerService::BoosterService().UseBoosterData(static_cast<BoosterType>(item.Id), item.Quantity);
  }
  // Carries the quantity asked for, even where the coins stopped at 0 before covering it.
  FirebaseTracker::LogSpendResource(EventOf(item, spendSource, spendSourceId, placement));
}

int ResourceService::GetRemainValue(ResourceType type, int id) {
  switch (type) {
    case ResourceType::money:
      return MoneyService::GetMoney(static_cast<MoneyType>(id));
    case ResourceType::heart:
      return PlayerService::HeartService().GetValueHeart();
    case ResourceType::booster:
      return PlayerService::BoosterService().GetCount(static_cast<BoosterType>(id));
    default:
      // Also the answer for kinds that have no simple count, such as unlimited hearts, so 0 does
      // not mean that the player has none.
      return 0;
  }
}

// A negative quantity gives an empty text. An extra heart limit is shown as the whole new limit: 3
// on top of a default of 5 reads "8".
std::string ResourceService::GetResourceValue(const ResourceItem& item) {
  if (item.Quantity < 0) return {};
  if (item.ResourceType == ResourceType::unlimited_heart) return UnlimitedHeartText(item.Quantity);
  if (item.ResourceType == ResourceType::extra_max_heart)
    return std::to_string(SaturatingAdd(item.Quantity, PlayerService::HeartService().MaxHeartDefault()));
  return GameExtension::FormatNumber(item.Quantity);
}

std::vector<ResourceItem> ResourceService::GetRewardFromCsv(const std::vector<ResourceItemCsv>& rows) {
  std::vector<ResourceItem> rewards;
  for (const ResourceItemCsv& row : rows) {
    if (CanReceive(row)) rewards.push_back(row.ToResourceItem());
  }
  return rewards;
}

// Merges rewards that share a key into one with their total, which stops at the limit of `int`.
std::vector<ResourceItem> ResourceService::CombineResources(const std::vector<ResourceItem>& rewards) {
  OrderedMap<std::string, ResourceItem> merged;
  for (const ResourceItem& reward : rewards) {
    const std::string key = reward.GetKeyCheckSame();
    // The first of its key goes in unchanged, so an unlimited heart without a partner keeps its
    // quantity in hours or seconds as given.
    if (merged.TryAdd(key, reward)) continue;
    int& total = merged.at(key).Quantity;
    // The two may be in different units, so both become seconds first: 1 hour and 1800 seconds
    // make 5400, not 1801. A further one adds to that total, which is read as seconds once it is
    // above the threshold.
    total = reward.ResourceType == ResourceType::unlimited_heart
                ? SaturatingAdd(UnlimitedHeartSeconds(total), UnlimitedHeartSeconds(reward.Quantity))
                : SaturatingAdd(total, reward.Quantity);
  }
  return merged.Values();
}

}  // namespace zv
