/*
 * Runs one build command, atlas or sounds, and turns a standard exception into a message on stderr
 * and a failing exit status.
 */
#include <cstdlib>

#include "content/atlas_builder.h"
#include "content/sound_builder.h"

int main(int argc, char** argv) try {
  using namespace zv::content;
  constexpr int kFirstInput = 4;
  // An argc above 4 means at least one input, which BuildSounds needs for its instruments.
  const std::string_view command = argc > kFirstInput ? argv[1] : "";
  if (command != "atlas" && command != "sounds") Fail("usage: zizovaza-content atlas|sounds CACHE TARGET INPUT...");

  const auto build = command == "atlas" ? BuildAtlas : BuildSounds;
  build(Cache(argv[2]), argv[3], {argv + kFirstInput, argv + argc});
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return EXIT_FAILURE;
}
