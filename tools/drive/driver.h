#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/game_options.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/values/date_time.h"

namespace zv {

class Application;
class Window;

/// A command could not be carried out, or the game threw an exception that nothing caught.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  GameOptions game;
  std::uint64_t seed = 1;
  /// What the device's clock reads at the start; from there it moves with the frames.
  DateTime now{2026, 1, 5, 10};
};

/// Boots the real game without a display and plays it with real input, at a fixed step and as fast as it can. The same
/// options and calls give the same run. Points are the camera's: screen pixels, y up.
class Driver final : public Tracked {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  /// Commands print to `output`.
  Driver(const DriverOptions& options, std::ostream& output);
  ~Driver() override;

  /// Runs commands, one a line (see commands.h). The `DriveError` of one that fails names its line.
  void Run(std::istream& script);
  /// Ends the game normally. Throws when its last hooks do.
  void Quit();

  /// Throws `DriveError` after a frame in which an exception went uncaught. Once the game has asked to quit, no more
  /// frames run.
  void Step(int frames = 1);
  void RunFor(float seconds);
  /// Tests `condition` at once and after every frame; false when the time runs out first.
  bool RunUntil(const std::function<bool()>& condition, float limitSeconds);

  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void SaveScreenshot(const std::filesystem::path& file);

  std::ostream& Output() const { return _output; }
  /// For the driver's own choices, which leave the game's generators alone.
  Random& Dice() { return _dice; }

 private:
  void ThrowIfUncaught();

  std::ostream& _output;
  Random _dice;
  std::optional<std::string> _uncaught;
  std::unique_ptr<Application> _application;
  /// Made for the first screenshot: most runs never need a graphics context.
  std::unique_ptr<Window> _window;
};

}  // namespace zv
