// The level-design tool's grid export.

#include "board/authoring/new_json_importer.h"
#include "engine/assets/content_path.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/level_checks.h"

namespace zv::fuzz {

std::vector<Bytes> Seeds() { return {ToBytes(RequireFile(SourceFile("tests/fuzz/seeds/grid_export.json")))}; }

void Feed(ByteView input) {
  std::string skipReason;
  const auto level = ZizoVazaNewJsonImporter::Parse(AsText(input), 1, skipReason);
  // Both sides must agree: a refused export has to leave a reason, and an accepted one has to
  // leave skipReason empty. Having both, or neither, aborts the run.
  Require(level.has_value() == skipReason.empty(), "there is either a level or a reason");
  if (level) CheckLevel(*level);
}

}  // namespace zv::fuzz
