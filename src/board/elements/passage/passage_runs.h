#pragma once

#include <vector>

namespace zv {

/// Finds the containers that share a tunnel.
class PassageRuns {
 public:
  /// The longest stretches of neighbours along the path that have the same positive count, as indices in path order.
  /// On a loop a run may wrap across the path's start.
  static std::vector<std::vector<int>> Group(const std::vector<float>& arcs, const std::vector<int>& counts,
                                             bool isLoop);
};

}  // namespace zv
