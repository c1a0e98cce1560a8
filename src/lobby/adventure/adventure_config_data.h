#pragma once

#include <string_view>
#include <vector>

#include "core/types/adventure_background_type.h"
#include "core/types/adventure_types.h"
#include "core/types/resource_item.h"

namespace zv {

/// One stop of the adventure road: a small reward, or a milestone with a background and perhaps a chest.
struct AdventureNodeCsv {
  int nodeId = 0;
  AdventureNodeType nodeType = AdventureNodeType::reward;
  int levelRequired = 0;
  AdventureBackgroundType background = AdventureBackgroundType::none;
  std::vector<ResourceItemCsv> reward;

  bool IsMilestone() const { return nodeType == AdventureNodeType::milestone; }

  std::vector<ResourceItemCsv> GetValidRewards() const {
    std::vector<ResourceItemCsv> rows = reward;
    std::erase_if(rows, [](const ResourceItemCsv& row) { return row.resourceValue <= 0; });
    return rows;
  }

  static constexpr auto Fields =
      std::tuple{Field{"nodeId", &AdventureNodeCsv::nodeId}, Field{"nodeType", &AdventureNodeCsv::nodeType},
                 Field{"levelRequired", &AdventureNodeCsv::levelRequired},
                 Field{"background", &AdventureNodeCsv::background}, Field{"reward", &AdventureNodeCsv::reward}};
};

/// Rows that replace or extend the packaged ones, by id.
struct AdventureMilestoneRemoteData {
  std::vector<AdventureNodeCsv> nodes;

  static constexpr auto Fields = std::tuple{Field{"nodes", &AdventureMilestoneRemoteData::nodes}};
};

struct AdventureCommonConfigCsv {
  /// Above 0, the road ends with the node of this id.
  int maxId = 0;

  static constexpr auto Fields = std::tuple{Field{"maxId", &AdventureCommonConfigCsv::maxId}};
};

/// The packaged road.
struct AdventureConfigData {
  static constexpr std::string_view kAssetKey = "Adventure.Data.AdventureConfigData";

  std::vector<AdventureNodeCsv> nodes;

  AdventureMilestoneRemoteData ToRemoteData() const { return {nodes}; }

  static constexpr auto Fields = std::tuple{Field{"nodes", &AdventureConfigData::nodes}};
};

}  // namespace zv
