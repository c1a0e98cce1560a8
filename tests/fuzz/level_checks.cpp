/*
 * Loads seed levels from the content tree and puts parsed levels through the limit check and a
 * MessagePack round trip.
 */
#include "fuzz/level_checks.h"

#include "board/authoring/level_source.h"
#include "board/level/level_limits.h"
#include "engine/serial/message_pack.h"
#include "fuzz/fuzz_target.h"

namespace zv::fuzz {

std::vector<LevelRecordPtr> SeedLevels() {
  std::vector<LevelRecordPtr> levels;
  // Level 1 has to stay first, because the level file fuzzer encrypts the front entry under id 1.
  for (const int id : {1, 2, 6}) {
    const auto file = SourceFile(fmt::format("content/levels/{}.json", LevelAssetKey(id)));
    levels.push_back(std::make_shared<const VarUrizlevelData>(LevelSource::Load(file).level));
  }
  return levels;
}

void CheckLevel(const VarUrizlevelData& level) {
  // The record read back is dropped: the check is that neither step throws.
  if (!FindExceededLimit(level)) FromMessagePack<VarUrizlevelData>(ToMessagePack(level));
}

}  // namespace zv::fuzz
