#include "fuzz/fuzz_target.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "support/temp_folder.h"

namespace zv::fuzz {

std::filesystem::path SourceFile(std::string_view relativePath) {
  return std::filesystem::path(ZIZOVAZA_SOURCE_DIR) / relativePath;
}

void Require(bool holds, std::string_view promise) {
  if (holds) return;
  fmt::print(stderr, "Broken promise: {}\n", promise);
  std::abort();
}

Bytes ForReader(size_t reader, ByteView payload) {
  Bytes input{static_cast<uint8_t>(reader)};
  input.insert(input.end(), payload.begin(), payload.end());
  return input;
}

}  // namespace zv::fuzz

/// Adds the seeds as the last corpus. They are made afresh, so they never fall behind the content or the formats.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace zv;
  // One for the whole run, which the inputs share as they always have.
  static const ProcessState state;
  Log::SetConsoleLevel(LogLevel::Uncaught);

  static const TempFolder corpus;
  int count = 0;
  for (const Bytes& seed : fuzz::Seeds()) corpus.Write(fmt::format("seed_{}", count++), AsText(seed));

  static std::string corpusPath = corpus.Path().string();
  static std::vector<char*> arguments(*argv, *argv + *argc);
  const bool replaysFinding = *argc > 1 && std::filesystem::is_regular_file(arguments.back());
  if (!replaysFinding) arguments.push_back(corpusPath.data());
  *argc = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  *argv = arguments.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zv::fuzz::Feed({data, size});
  return 0;
}
