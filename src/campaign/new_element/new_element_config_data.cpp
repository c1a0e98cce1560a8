/*
 * Turns the rows that introduce elements into a map by level, and answers lookups and progress
 * from it. The map is built anew for each question, so changes to the rows count at once.
 */
#include "campaign/new_element/new_element_config_data.h"

#include "engine/base/math.h"

namespace zv {

std::map<int, UnlockNewElementCsv> NewElementRemoteData::UnlockNewElements() const {
  std::map<int, UnlockNewElementCsv> byLevel;
  for (const UnlockNewElementCsv& row : unlockNewElements) byLevel[row.unlockLevel] = row;
  return byLevel;
}

NewElementRemoteData NewElementConfigData::ToRemoteData() const {
  NewElementRemoteData remote;
  // The map is a temporary copy, so moving its rows out leaves the table intact.
  for (auto& [level, row] : UnlockNewElements()) remote.unlockNewElements.push_back(std::move(row));
  return remote;
}

std::optional<UnlockNewElementCsv> NewElementRemoteData::TryGetNewBlockType(int level) const {
  const auto byLevel = UnlockNewElements();
  const auto row = byLevel.find(level);
  if (row == byLevel.end()) return std::nullopt;
  return row->second;
}

// Measures from the previous introduction to the next at or after `level`. With elements at 5 and
// 10, level 8 has done 3 of 5 levels: from 0.4 to 0.6.
std::optional<NewElementProgress> NewElementRemoteData::ProgressAt(int level) const {
  const auto byLevel = UnlockNewElements();
  const auto next = byLevel.lower_bound(level);
  if (next == byLevel.end()) return std::nullopt;
  const float previous = next == byLevel.begin() ? 0 : static_cast<float>(std::prev(next)->first);
  // Keeps the division valid when the first element unlocks at level 0.
  const float span = std::max(1.0f, static_cast<float>(next->first) - previous);
  const float levelsDone = static_cast<float>(level) - previous;
  return NewElementProgress{next->second.elementType, Clamp01((levelsDone - 1) / span), Clamp01(levelsDone / span)};
}

}  // namespace zv
