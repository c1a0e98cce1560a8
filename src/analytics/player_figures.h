#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zv {

/// The player's figures that the user properties and the purchase history report. The features above the analytics
/// keep them, so the campaign hands over its source when the app registers it; without one a property is left unset.
class PlayerFigures {
 public:
  struct Source {
    /// The level of the loaded record.
    std::function<int()> currentLevel;
    /// The level of the record on the device, before it has loaded.
    std::function<int()> savedLevel;
    std::function<int()> coins;
    /// Each booster's number and the player's stock of it, in the order of the properties.
    std::function<std::vector<std::pair<int, int>>()> boosters;
  };

  static void SetSource(Source source);
  static const Source& Get();
};

}  // namespace zv
