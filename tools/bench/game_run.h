#pragma once

#include <algorithm>
#include <ctime>
#include <map>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/process_record.h"
#include "drive/driver.h"
#include "engine/base/scratch_folder.h"
#include "engine/window/window.h"

// The game boots only once in a process, so all the figures that need it come from one run.

namespace zv {

struct GameFigure {
  double milliseconds = 0;
  benchmark::UserCounters counters;
};

/// By benchmark name.
using GameFigures = std::map<std::string, GameFigure>;

/// A returning player's session, with a window and sound.
class GameRun {
 public:
  /// Boots the game on a device whose player has reached `level`.
  explicit GameRun(int level);

  /// Lets time pass, then draws, so that what is on the screen takes its memory.
  void WatchFor(float seconds);
  /// Records the time and the draw calls of a frame, as the game stands now.
  void MeasureFrames(const std::string& name);

 private:
  ScratchFolder _folder;
  std::ostringstream _output;

 public:
  Driver driver;
  Window window{{.offscreen = true}};
  GameFigures figures;
};

// The stages of the run, in order. Each takes the game as the one before has left it.
void MeasureStart(GameRun& run);
void MeasureLobby(GameRun& run);
void MeasureLeaderboard(GameRun& run);
void MeasureBoard(GameRun& run);
/// Builds the busiest board again and again beside the one that `MeasureBoard` left on the screen, which the game
/// itself never does: so after the game's peak memory has been read.
void MeasureLevelLoad(GameRun& run);
/// The floor under the game's start and memory: a bare window of the same size and graphics context, in a process of
/// its own. Adds its figures, and the game's as ratios to them.
void MeasureBareWindow(GameFigures& figures);

/// Whether each measurement runs its work only once: a check that the program works, whose figures mean nothing.
bool& MeasureOnce();

/// `usual` runs, or one when measuring once.
inline int Runs(int usual) { return MeasureOnce() ? 1 : usual; }

/// Milliseconds, in ascending order.
class Timings {
 public:
  Timings(clockid_t clock, int count, const std::function<void()>& work, const std::function<void()>& untimed = [] {}) {
    for (int run = 0; run < count; ++run) {
      untimed();
      const double start = Now(clock);
      work();
      _times.push_back(Now(clock) - start);
    }
    std::ranges::sort(_times);
  }

  double Percentile(std::size_t percent) const { return _times[_times.size() * percent / 100]; }

 private:
  std::vector<double> _times;
};

inline void Require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

}  // namespace zv
