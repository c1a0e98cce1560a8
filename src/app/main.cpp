/*
 * Runs the game: reads the options, creates the application and its window, then steps the engine
 * once a frame until it is asked to quit. A command line that ends the program does so before a
 * window opens. A standard exception from any stage is printed and gives status 1.
 */
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/application.h"
#include "engine/audio/sound_manager.h"
#include "engine/base/process_state.h"
#include "engine/input/input.h"
#include "engine/window/window.h"

namespace zv {
namespace {

void FeedInputFrom(Window& window) {
  Input& input = Input::Get();
  window.OnPointer.Connect(&input, &Input::Feed);
  window.OnKey.Connect(&input, &Input::Feed);
  // Text arrives as a plain string, so it is wrapped to select the right Feed overload.
  window.OnText.Connect(&input, [&input](const std::string& text) { input.Feed(TextInput{text}); });
}

void Play(const GameOptions& options) {
  Application application(options, std::random_device()());
  Window window({.title = "ZizoVaza", .width = options.width, .height = options.height});
  FeedInputFrom(window);
  SoundManager::OpenDevice();

  application.Start();
  Engine& engine = application.GetEngine();
  while (!engine.IsQuitRequested()) {
    const float seconds = window.WaitForNextFrame();
    // Pumped before the step, so the engine sees this frame's input.
    window.PumpEvents();
    engine.Step(seconds);
  }
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  try {
    // Declared first, so it is destroyed after everything else in the run.
    const zv::ProcessState state;
    CLI::App commandLine("ZizoVaza, a puzzle game of sorting farm animals", "zizovaza");
    zv::GameOptions options;
    options.AddTo(commandLine);
    if (const auto status = zv::ParseCommandLine(commandLine, argc, argv)) return *status;
    zv::Play(options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zizovaza: {}\n", error.what());
    return 1;
  }
}
