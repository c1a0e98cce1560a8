#pragma once

#include <optional>
#include <string>

#include "engine/task/task.h"
#include "platform/ads/ad_events.h"

namespace zv {

class OutsideWorld;

/// The stand-in's supply of ads of one format.
struct AdSource {
  const OutsideWorld& world;
  std::string format;
  /// What one impression pays, in US dollars.
  double revenue = 0;
  bool hasFill = true;

  /// Takes a frame. Gives the ad, or reports to `events` why there is none.
  Task<std::optional<AdInfo>> Fetch(std::string unitId, const AdEvents* events) const;
};

}  // namespace zv
