/*
 * Reads a device's event log back as parsed JSON values, one per non-empty line; a file that
 * yields no content gives none.
 */
#include "support/platform_test.h"

#include "engine/assets/content_path.h"
#include "engine/serial/json.h"
#include "engine/values/text.h"

namespace zv {

std::vector<Value> ReadEvents(const std::filesystem::path& dataDir) {
  std::vector<Value> events;
  for (const std::string& line : Split(ReadFile(dataDir / "events.jsonl").value_or(""), '\n', EmptyParts::Drop)) {
    events.push_back(ParseJson(line));
  }
  return events;
}

}  // namespace zv
