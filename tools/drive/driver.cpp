/*
 * Runs the application frame by frame and feeds it pointer events. Run hands each script line to
 * RunCommand, whose commands call back into the driver, and whatever takes game time ends up in
 * Step. An exception that the game does not catch arrives as a log line, waits in _uncaught and is
 * thrown from there as a DriveError.
 */
#include "drive/driver.h"

#include <istream>

#include "app/application.h"
#include "drive/commands.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/window/window.h"

namespace zv {
namespace {

using PointerType = WindowPointerEvent::Type;

void FeedPointer(PointerType type, Vec2 point) { Input::Get().Feed(WindowPointerEvent{type, point}); }

int FramesIn(float seconds) { return RoundToInt(seconds / Driver::kFrameSeconds); }

}  // namespace

// The dice start from the seed with its bits flipped, not from the number that the application
// gets.
Driver::Driver(const DriverOptions& options, std::ostream& output) : _output(output), _dice(~options.seed) {
  // Connected before the application exists, so that an exception logged while it starts is kept
  // as well. A later one does not replace the first.
  Log::OnLine().Connect(this, [this](const LogLine& line) {
    if (line.level == LogLevel::Uncaught && !_uncaught) _uncaught = line.text;
  });
  GameOptions game = options.game;
  game.platform.unpacedFrames = true;
  _application = std::make_unique<Application>(game, options.seed);
  // Pinned before Start, so that startup code already reads the chosen time.
  Time::PinDeviceClock(static_cast<double>(options.now.UnixMilliseconds()) / 1000);
  _application->Start();
}

Driver::~Driver() = default;

void Driver::Run(std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      RunCommand(*this, line);
      ThrowIfUncaught();
    } catch (const std::exception& error) {
      throw DriveError(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
  }
}

void Driver::Quit() {
  _window.reset();
  _application.reset();
  // Comes after the teardown, which may itself log an uncaught exception.
  ThrowIfUncaught();
}

void Driver::ThrowIfUncaught() {
  // The exchange empties _uncaught, so one exception is reported once.
  if (const auto text = std::exchange(_uncaught, {})) throw DriveError("the game threw: " + *text);
}

void Driver::Step(int frames) {
  Engine& engine = Engine::Get();
  for (int frame = 0; frame < frames && !engine.IsQuitRequested(); ++frame) {
    engine.Step(kFrameSeconds);
    ThrowIfUncaught();
  }
}

void Driver::RunFor(float seconds) { Step(FramesIn(seconds)); }

bool Driver::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  // A limit of 0.5 s allows 30 frames and 31 tests, the last one after the final frame. A limit of
  // 0 tests once and runs none.
  for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Tap(Vec2 point) { Drag(point, point, 0); }

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  FeedPointer(PointerType::Down, from);
  Step();
  // 0.3 s make 18 moves, the last of them exactly at the end point, and 20 frames with press and
  // release. A tap has 0 moves, so the division below is never reached, and takes two frames.
  const int moves = FramesIn(seconds);
  for (int move = 1; move <= moves; ++move) {
    FeedPointer(PointerType::Move, Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    Step();
  }
  FeedPointer(PointerType::Up, to);
  Step();
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
  if (!_window) {
    const Vec2 size = Camera::Main().ScreenSize();
    _window = std::make_unique<Window>(
        WindowOptions{.width = RoundToInt(size.x), .height = RoundToInt(size.y), .offscreen = true});
  }
  _window->SaveScreenshot(file);
}

}  // namespace zv
