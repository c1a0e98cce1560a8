// The level-design tool's first export format.

#include "board/authoring/json_importer.h"
#include "engine/assets/content_path.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/level_checks.h"

namespace zv::fuzz {

std::vector<Bytes> Seeds() { return {ToBytes(RequireFile(SourceFile("tests/fuzz/seeds/first_export.json")))}; }

// Input that gives no level is a normal outcome. An exception from the parser is not caught here,
// so it counts as a finding.
void Feed(ByteView input) {
  if (const auto level = ZizoVazaJsonImporter::Parse(AsText(input), 1)) CheckLevel(*level);
}

}  // namespace zv::fuzz
