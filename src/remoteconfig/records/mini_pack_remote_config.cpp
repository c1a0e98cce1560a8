/*
 * Gives the tabs for a location as a pointer into this record, valid only while `locations` stays
 * unchanged.
 */
#include "remoteconfig/records/mini_pack_remote_config.h"

#include <algorithm>

namespace zv {

const std::vector<MiniPackTabConfig>* MiniPackRemoteConfig::GetTabs(MiniPackLocation location) const {
  const auto entry = std::ranges::find(locations, location, &MiniPackLocationConfig::location);
  // A first entry with null tabs ends the search: a later entry for the same location isn't tried.
  return entry == locations.end() || entry->tabs.IsNull() ? nullptr : &entry->tabs;
}

}  // namespace zv
