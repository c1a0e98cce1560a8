#include "campaign/resources/resource_service.h"

#include "campaign/hearts/heart_service.h"
#include "core/helpers/game_extension.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

/// A quantity of unlimited hearts up to this counts hours; a larger one counts seconds.
constexpr int kMaxQuantityInHours = 500;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

std::string UnlimitedHeartText(int quantity) {
  if (quantity <= kMaxQuantityInHours) return fmt::format("{0}h", quantity);
  if (quantity < kSecondsPerHour) return fmt::format("{0}m", quantity / kSecondsPerMinute);
  return fmt::format("{0}h", RoundToInt(quantity * 10.0 / kSecondsPerHour) / 10.0);
}

}  // namespace

std::string ResourceService::GetResourceValue(const ResourceItem& item) {
  if (item.Quantity < 0) return {};
  if (item.ResourceType == ResourceType::unlimited_heart) return UnlimitedHeartText(item.Quantity);
  if (item.ResourceType == ResourceType::extra_max_heart)
    return std::to_string(item.Quantity + PlayerService::HeartService().DefaultMaxHeart());
  return GameExtension::FormatNumber(item.Quantity);
}

}  // namespace zv
