#pragma once

#include <cstdint>

namespace zv {

/// Which clock a wait or an animation follows: game time, which `Time::SetScale` slows or stops, or real time.
enum class TimeMode { Scaled, Real };

/// The engine's clocks. They move only with the frames, so the same frames give the same run.
class Time {
 public:
  /// The length of this frame, in seconds: game time is real time times the scale, however long the frame. What must
  /// not jump on a slow frame (a car on the road) caps its own step.
  static float Delta(TimeMode mode = TimeMode::Scaled) { return mode == TimeMode::Scaled ? s_delta : s_realDelta; }
  /// Seconds since the engine started.
  static double Now(TimeMode mode = TimeMode::Scaled) { return mode == TimeMode::Scaled ? s_now : s_realNow; }
  static std::int64_t Frame() { return s_frame; }
  static float Scale() { return s_scale; }
  static void SetScale(float scale) { s_scale = scale; }

  /// What the device says the time is, in seconds since 1970 UTC: the system clock, unless it has been pinned.
  static double DeviceUnixTime();
  /// Makes the device clock read `unixTime` now, and from then on move with the frames.
  static void PinDeviceClock(double unixTime);
  /// Lets real time pass between two frames, as it does while the app is in the background.
  static void Skip(double seconds);

 private:
  friend class Engine;
  static void Reset();
  static void Advance(float realDelta);

  static inline float s_delta = 0;
  static inline float s_realDelta = 0;
  static inline float s_scale = 1;
  static inline double s_now = 0;
  static inline double s_realNow = 0;
  static inline std::int64_t s_frame = 0;
};

}  // namespace zv
