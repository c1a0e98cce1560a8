/*
 * Holds the process's layer names from back to front and turns a name into a rank counted from the
 * default layer. A layer stores only that rank, so Define belongs before the first layer is made:
 * a later list can give an existing rank another name.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/process_state.h"

namespace zv {
namespace {

std::vector<std::string>& Names() {
  static const Owned<std::vector<std::string>> names{std::vector{std::string(SortingLayer::kDefault)}};
  return *names;
}

auto Find(std::string_view name) { return std::ranges::find(Names(), name); }

}  // namespace

void SortingLayer::Define(std::initializer_list<std::string_view> names) {
  if (std::ranges::find(names, kDefault) == names.end()) throw std::invalid_argument("no default sorting layer");
  Names() = std::vector<std::string>(names.begin(), names.end());
}

SortingLayer SortingLayer::Front() { return SortingLayer(Names().back()); }

SortingLayer::SortingLayer(std::string_view name) {
  if (const auto found = Find(name); found != Names().end()) {
    _rank = static_cast<int>(found - Find(kDefault));
  } else {
    Log::Error(fmt::format("There is no sorting layer '{}'", name));
  }
}

// With the names Back, Default and Top, rank -1 gives 1 - 1 = 0, which is Back.
const std::string& SortingLayer::Name() const { return Names().at(Find(kDefault) - Names().begin() + _rank); }

}  // namespace zv
