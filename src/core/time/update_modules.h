#pragma once

namespace zv {

/// The three kinds of module that `TimeUpdateService` calls. A module is also a `Tracked`.

class IUpdatePerFrame {
 public:
  virtual ~IUpdatePerFrame() = default;
  /// Every frame, with its length in game time.
  virtual void UpdatePerFrame(float deltaTime) = 0;
};

class IUpdateInGameTime {
 public:
  virtual ~IUpdateInGameTime() = default;
  /// Whenever a quarter of a second of game time has built up, with all that has.
  virtual void UpdateInGameTime(float deltaTime) = 0;
};

class IUpdateRealTime {
 public:
  virtual ~IUpdateRealTime() = default;
  /// Once a real second, always with 1. Only the game clock knows how long the app was in the background.
  virtual void UpdateRealTime(float deltaTime) = 0;
};

}  // namespace zv
