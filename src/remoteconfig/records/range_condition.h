#pragma once

#include <algorithm>
#include <vector>

#include "engine/serial/field.h"

namespace zv {

/// Both ends are included, and a negative `to` is no upper bound.
struct RangeCondition {
  int from = 0;
  int to = 0;

  bool Holds(int value) const { return from <= value && (to < 0 || value <= to); }

  static constexpr auto Fields = std::tuple{Field{"from", &RangeCondition::from}, Field{"to", &RangeCondition::to}};
};

struct FloatRangeCondition {
  float from = 0;
  float to = 0;

  bool Holds(double value) const { return from <= value && (to < 0 || value <= to); }

  static constexpr auto Fields =
      std::tuple{Field{"from", &FloatRangeCondition::from}, Field{"to", &FloatRangeCondition::to}};
};

/// An empty list sets no condition.
template <class Range>
bool Allows(const std::vector<Range>& ranges, auto value) {
  return ranges.empty() || std::ranges::any_of(ranges, [&](const Range& range) { return range.Holds(value); });
}

}  // namespace zv
