#include "bench/game_run.h"
#include "ui/overlay/loading_screen.h"
#include "ui/service/ui_service.h"

namespace zv {

/// Until the loading screen begins to fade, which it does once the lobby is ready. Every frame is drawn.
void MeasureStart(GameRun& run) {
  constexpr int kMostFrames = 3600;
  int frames = 0;
  for (; !LoadingScreen::Instance().IsHiding(); ++frames) {
    Require(frames < kMostFrames, "the game did not start");
    run.WatchFor(Driver::kFrameSeconds);
  }
  const double milliseconds = MillisecondsSinceProcessStart();
  Require(milliseconds >= 0, "the start time of the process cannot be read");
  run.figures["start_to_lobby"] = {
      .milliseconds = milliseconds,
      .counters = {{"frames", frames}, {"all_threads_cpu_ms", Now(CLOCK_PROCESS_CPUTIME_ID)}}};
  Require(UIService::GetScreen(ScreenType::screen_main_menu), "the game did not start in the lobby");
}

}  // namespace zv
