#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "campaign/resources/resource_item.h"

namespace zv {

/// Routes every grant and every spend to the service that owns that kind of resource.
class ResourceService {
 public:
  // TODO(campaign): granting, spending and the list operations.
  static void AddAll(const std::vector<ResourceItem>& /*rewards*/, std::string_view /*earnSource*/,
                     std::string_view /*earnSourceId*/ = {}, ResourceFromType /*fromType*/ = ResourceFromType::normal,
                     std::string_view /*sourceDetail*/ = {}) {}

  /// The quantity as a reward view shows it: "12.345", "30m", "1.5h".
  static std::string GetResourceValue(const ResourceItem& item);
};

}  // namespace zv
