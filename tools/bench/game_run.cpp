#include "bench/game_run.h"

#include <sstream>

#include "engine/base/scratch_folder.h"
#include "engine/render/frame_builder.h"
#include "engine/window/window.h"

namespace zv {

GameFigure MeasureFrames(Driver& driver) {
  FrameBuilder batcher;
  const Timings cpu(CLOCK_THREAD_CPUTIME_ID, 3000, [&] {
    driver.Step();
    batcher.Build();
  });
  Window window({.offscreen = true});
  const Timings total(CLOCK_MONOTONIC, 100, [&] {
    driver.Step();
    window.Capture();
  });
  return {.milliseconds = cpu.Percentile(50),
          .counters = {{"frame_cpu_ms_p50", cpu.Percentile(50)},
                       {"frame_cpu_ms_p99", cpu.Percentile(99)},
                       {"frame_total_ms_p50", total.Percentile(50)},
                       {"draw_calls", window.Stats().drawCalls}}};
}

namespace {

GameFigures RunGame() {
  const ScratchFolder folder;
  DriverOptions options;
  options.game.platform = {.dataDir = folder.Path(), .backendDir = folder.Path() / "backend"};
  std::ostringstream output;
  Driver driver(options, output);
  GameFigures figures;
  MeasureBoard(driver, figures);
  MeasureLobby(driver, figures);
  MeasureLeaderboard(driver, figures);
  return figures;
}

void Report(benchmark::State& state, const char* name) {
  static const GameFigures figures = RunGame();
  for (auto _ : state) state.SetIterationTime(figures.at(name).milliseconds / 1000);
  state.counters = figures.at(name).counters;
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const char* name : {"board", "level_load", "lobby", "leaderboard"})
    benchmark::RegisterBenchmark(name, Report, name)->UseManualTime()->Iterations(1);
  return true;
}();

}  // namespace
}  // namespace zv
