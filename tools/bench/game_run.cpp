/*
 * Plays one session of the game and hands its figures to the benchmark library. The benchmarks are
 * registered before `main` starts; the first that executes triggers the whole session, even when a
 * filter selects it alone, and later ones look up their entry in the same map.
 */
#include "bench/game_run.h"

#include <cstdlib>

#include "campaign/level/player_campaign_collection.h"
#include "engine/audio/sound_manager.h"
#include "engine/base/process_state.h"
#include "engine/render/frame_builder.h"
#include "engine/serial/json.h"
#include "engine/serial/message_pack.h"
#include "engine/values/bytes.h"
#include "platform/local/local_backend.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace zv {
namespace {

const Owned<bool> s_measureOnce{false};

/// Every feature is unlocked, and the lobby has its animated background.
constexpr int kLobbyLevel = 45;

DriverOptions PrepareDevice(const std::filesystem::path& folder, int level) {
  PlayerCampaignCollection campaign;
  campaign.CurrentLevel = level;
  Preferences(folder / "device.db").SetString(PlayerCampaignCollection::kCollection, ToBase64(ToMessagePack(campaign)));

  DriverOptions options;
  options.game.platform = {.dataDir = folder, .backendDir = folder / "backend", .unattended = true};
  // A Friday, when the schedule has every event open but the sky race.
  options.now = DateTime(2026, 1, 9, 10);
  return options;
}

// `PrepareDevice` sets the clock to hour 10 on a Friday, one hour into the window added here: hour
// 9 of day 5 to hour 9 of day 6.
void OpenSkyRace() {
  DocumentStore& documents = Platform::Get().Backend().Documents();
  Value schedule = documents.Get("server_admin", "event_live_ops").value();
  Value events = schedule["events"];
  events.Add(ParseJson(R"({"event_type": "sky_race", "enable": true, "start_day_of_week": 5, "start_hour_utc": 9,
                            "end_day_of_week": 6, "end_hour_utc": 9})"));
  schedule.Set("events", events);
  documents.Put("server_admin", "event_live_ops", schedule);
}

GameFigures RunGame() {
  GameRun run(kLobbyLevel);
  MeasureStart(run);
  MeasureLobby(run);
  MeasureLeaderboard(run);
  MeasureBoard(run);
  const double megabytes = PeakResidentMegabytes();
  Require(megabytes >= 0, "the peak memory of the process cannot be read");
  run.figures["peak_rss"].counters["mb"] = megabytes;
  MeasureLevelLoad(run);
  // After the game's own figures, which it would otherwise share the machine with.
  MeasureBareWindow(run.figures);
  return run.figures;
}

void Report(benchmark::State& state, const char* name) {
  static const GameFigures figures = RunGame();
  // Manual time is in seconds, so 1500 ms becomes 1.5. An entry with counters alone passes 0, for
  // which `FigureReporter` adds no `_ms` figure.
  for (auto _ : state) state.SetIterationTime(figures.at(name).milliseconds / 1000);
  state.counters = figures.at(name).counters;
}

// These run before all other benchmarks, whose time and memory would otherwise count as the game's.
[[gnu::constructor(101)]] void Register() {
  // Each name must be a key in the figures of `RunGame`, because `at` throws on a missing one.
  for (const char* name : {"start_to_lobby", "lobby", "leaderboard", "board", "level_load", "peak_rss",
                           "bare_window_start", "bare_window_peak_rss", "start"})
    benchmark::RegisterBenchmark(name, Report, name)->UseManualTime()->Iterations(1);
}

}  // namespace

bool& MeasureOnce() { return s_measureOnce; }

// Members initialise in declaration order, so `_folder` exists before the saved level is written
// into it, and that happens before `driver` is built.
GameRun::GameRun(int level) : driver(PrepareDevice(_folder.Path(), level), _output) {
  OpenSkyRace();
  // Must precede `OpenDevice`, so that SDL picks its silent driver.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  SoundManager::OpenDevice();
}

void GameRun::WatchFor(float seconds) {
  driver.RunFor(seconds);
  window.Draw();
}

// Makes two passes: steps that build batches without drawing, on this thread's CPU clock, then
// drawn frames on the wall clock.
void GameRun::MeasureFrames(const std::string& name) {
  const int drawnFrames = Runs(50);
  FrameBuilder batcher;
  const Timings cpu(CLOCK_THREAD_CPUTIME_ID, Runs(2000), [&] {
    driver.Step();
    batcher.Build();
  });
  window.Draw();
  const double cpuBefore = Now(CLOCK_PROCESS_CPUTIME_ID);
  const Timings total(CLOCK_MONOTONIC, drawnFrames, [&] { WatchFor(Driver::kFrameSeconds); });
  // Of 2000 sorted times, the 99th percentile is the one at index 1980; of a single time, index 0.
  figures[name].counters = {{"frame_cpu_ms_p50", cpu.Percentile(50)},
                            {"frame_cpu_ms_p99", cpu.Percentile(99)},
                            {"frame_total_ms_p50", total.Percentile(50)},
                            {"frame_all_threads_cpu_ms", (Now(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / drawnFrames},
                            {"draw_calls", window.Stats().drawCalls}};
}

}  // namespace zv
