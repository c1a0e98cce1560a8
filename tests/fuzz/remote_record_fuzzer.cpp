// The JSON records of the remote configuration.

#include "engine/assets/content_path.h"
#include "engine/serial/json.h"
#include "fuzz/fuzz_target.h"
#include "remoteconfig/record_readers.h"

namespace zv::fuzz {

std::vector<Bytes> Seeds() {
  const Value sample = ParseJson(RequireFile(SourceFile("content/backend/remote_config.sample.json")));
  std::vector<Bytes> seeds;
  for (const RecordReader& reader : kRecordReaders)
    seeds.push_back(ForReader(seeds.size(), AsBytes(WriteJson(sample[reader.key]))));
  return seeds;
}

void Feed(ByteView input) try {
  if (input.empty()) return;
  kRecordReaders[input.front() % std::size(kRecordReaders)].through(ParseJson(AsText(input.subspan(1))));
} catch (const SerialError&) {  // NOLINT(bugprone-empty-catch)
  // The one way in which a record may be refused.
}

}  // namespace zv::fuzz
