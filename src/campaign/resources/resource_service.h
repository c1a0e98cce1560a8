#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types/resource_item.h"

namespace zv {

/// Routes every grant and every spend to the service that owns that kind of resource, and reports it. By convention a
/// source id is the campaign's `LevelTracking`.
class ResourceService {
 public:
  /// A quantity of unlimited hearts up to this counts hours; a larger one counts seconds.
  static constexpr int UNLIMITED_HEART_CONVERT_THRESHOLD = 500;

  /// Tokens and chests have no owner here: they are only reported.
  static void Add(const ResourceItem& reward, std::string_view earnSource, std::string_view earnSourceId = {},
                  ResourceFromType fromType = ResourceFromType::normal, std::string_view sourceDetail = {},
                  std::string_view placement = {});
  static void AddAll(const std::vector<ResourceItem>& rewards, std::string_view earnSource,
                     std::string_view earnSourceId = {}, ResourceFromType fromType = ResourceFromType::normal,
                     std::string_view sourceDetail = {});
  /// Coins and boosters only. It checks no balance.
  static void Sub(const ResourceItem& item, std::string_view spendSource, std::string_view spendSourceId = {},
                  std::string_view placement = {});

  /// The coins, hearts or boosters held; 0 for any other type.
  static int GetRemainValue(ResourceType type, int id);
  /// The quantity as a reward view shows it: "12.345", "30m", "1.5h".
  static std::string GetResourceValue(const ResourceItem& item);

  /// Without chests, and without the avatars and frames that the player cannot receive.
  static std::vector<ResourceItem> GetRewardFromCsv(const std::vector<ResourceItemCsv>& rows);
  static std::vector<ResourceItem> GetRewardConverted(std::vector<ResourceItem> rewards) { return rewards; }
  /// One item for each type and id, in the order of their first appearance.
  static std::vector<ResourceItem> CombineResources(const std::vector<ResourceItem>& rewards);
};

/// That many coins.
constexpr ResourceItem Coins(int quantity) { return {ResourceType::money, 0, quantity}; }

}  // namespace zv
