#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/field.h"

namespace zv {

/// An advertising campaign whose players get values of their own. An empty field matches anything, but not both.
struct CampaignConfigEntry {
  std::string keyPrefix;
  std::string mediaSource;
  std::string campaign;

  bool IsMatch(std::string_view installCampaign, std::string_view installMediaSource) const;

  static constexpr auto Fields = std::tuple{Field{"keyPrefix", &CampaignConfigEntry::keyPrefix},
                                            Field{"mediaSource", &CampaignConfigEntry::mediaSource},
                                            Field{"campaign", &CampaignConfigEntry::campaign}};
};

struct CampaignRemoteConfig {
  std::vector<CampaignConfigEntry> campaigns;

  /// That of the first entry that matches.
  std::optional<std::string> TryGetKeyPrefix(std::string_view campaign, std::string_view mediaSource) const;

  static constexpr auto Fields = std::tuple{Field{"campaigns", &CampaignRemoteConfig::campaigns}};
};

}  // namespace zv
