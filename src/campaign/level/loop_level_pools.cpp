/*
 * Groups the level ids by difficulty once, at construction, then draws at random from one group,
 * with fallbacks for when the wishes leave nothing to draw from.
 */
#include "campaign/level/loop_level_pools.h"

#include <algorithm>

#include "core/helpers/collection_extension.h"
#include "core/log/log_helper.h"

namespace zv {

LoopLevelPools::LoopLevelPools(const OrderedMap<int, DifficultyType>& difficultyById) {
  for (const auto& [id, difficulty] : difficultyById) _pools[difficulty].push_back(id);
}

int LoopLevelPools::Pick(DifficultyType difficulty, int levelStart, const std::deque<int>& recent) const {
  const std::vector<int>* pool = _pools.Find(difficulty);
  if (!pool) {
    LogHelper::LogErrorFormat("[Campaign] Loop level pool has no '{0}' level", difficulty);
    return _pools.empty() ? 1 : _pools.begin()->second.front();
  }

  std::vector<int> eligible = *pool;
  std::erase_if(eligible, [&](int id) { return id <= levelStart; });
  if (eligible.empty()) return pool->front();

  // With 12, 15 and 18 eligible and 12 and 15 recent, only 18 can be drawn. Were 18 recent too,
  // all three would be back in the draw.
  std::vector<int> fresh = eligible;
  std::erase_if(fresh, [&](int id) { return std::ranges::find(recent, id) != recent.end(); });
  std::vector<int>& choices = fresh.empty() ? eligible : fresh;
  return CollectionExtension::GetRandom(choices);
}

}  // namespace zv
