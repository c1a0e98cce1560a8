#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace zv {

/// The index of the first row that passes the test. In every remote table the earlier row wins.
template <class Row>
std::optional<int> FirstMatch(const std::vector<Row>& rows, auto test) {
  const auto found = std::ranges::find_if(rows, test);
  if (found == rows.end()) return {};
  return static_cast<int>(found - rows.begin());
}

}  // namespace zv
