#include <fstream>
#include <limits>

#include <unistd.h>

#include "bench/game_run.h"
#include "ui/overlay/loading_screen.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

/// By the kernel's record, so that loading the libraries counts. It may be up to a clock tick too long.
double MillisecondsSinceProcessStart() {
  constexpr int kFieldsBetweenNameAndStart = 19;
  std::ifstream stat("/proc/self/stat");
  stat.ignore(std::numeric_limits<std::streamsize>::max(), ')');
  std::string skipped;
  for (int field = 0; field < kFieldsBetweenNameAndStart; ++field) stat >> skipped;
  double ticks = 0;
  Require(static_cast<bool>(stat >> ticks), "the start time of the process cannot be read");
  return Now(CLOCK_BOOTTIME) - 1000 * ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

/// Until the loading screen begins to fade, which it does once the lobby is ready. Every frame is drawn.
void MeasureStart(GameRun& run) {
  constexpr int kMostFrames = 3600;
  int frames = 0;
  for (; !LoadingScreen::Instance().IsHiding(); ++frames) {
    Require(frames < kMostFrames, "the game did not start");
    run.WatchFor(Driver::kFrameSeconds);
  }
  run.figures["start_to_lobby"] = {
      .milliseconds = MillisecondsSinceProcessStart(),
      .counters = {{"frames", frames}, {"all_threads_cpu_ms", Now(CLOCK_PROCESS_CPUTIME_ID)}}};
  Require(UIService::GetScreen(ScreenType::screen_main_menu), "the game did not start in the lobby");
}

}  // namespace zv
