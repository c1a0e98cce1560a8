#include "board/elements/passage/passage_runs.h"

#include <algorithm>
#include <numeric>

namespace zv {

namespace {

/// The first place where the count changes, so that no run is cut in two; 0 when it never does.
std::size_t LoopStart(const std::vector<int>& order, const std::vector<int>& counts) {
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (counts[order[i]] != counts[order[(i + order.size() - 1) % order.size()]]) return i;
  }
  return 0;
}

}  // namespace

std::vector<std::vector<int>> PassageRuns::Group(const std::vector<float>& arcs, const std::vector<int>& counts,
                                                 bool isLoop) {
  std::vector<int> order(arcs.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](int index) { return arcs[index]; });
  if (isLoop) std::ranges::rotate(order, std::next(order.begin(), static_cast<int>(LoopStart(order, counts))));

  std::vector<std::vector<int>> runs;
  int previous = 0;
  for (const int index : order) {
    const int count = counts.at(index);
    if (count > 0) {
      if (count != previous) runs.emplace_back();
      runs.back().push_back(index);
    }
    previous = count;
  }
  return runs;
}

}  // namespace zv
