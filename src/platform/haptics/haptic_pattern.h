/*
 * Describes a vibration as two independent pulse lists, one per platform, whose Fields tables let
 * the serializer turn a whole pattern into a Value, as Vibrator::Play does for the event log.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/field.h"
#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(IosPulseKind, selection, success, warning, failure, light_impact, medium_impact, heavy_impact, rigid_impact,
        soft_impact);

// The delay has another unit than in AndroidPulse: half a second is 0.5 here and 500 there.
struct IosPulse {
  /// Seconds.
  float delay = 0;
  IosPulseKind kind = IosPulseKind::selection;

  static constexpr auto Fields = std::tuple{Field{"delay", &IosPulse::delay}, Field{"kind", &IosPulse::kind}};
};

struct AndroidPulse {
  /// Milliseconds, both.
  std::int64_t delay = 0;
  std::int64_t time = 0;
  /// From 1 to 255.
  int strength = 0;

  static constexpr auto Fields = std::tuple{Field{"delay", &AndroidPulse::delay}, Field{"time", &AndroidPulse::time},
                                            Field{"strength", &AndroidPulse::strength}};
};

/// One vibration, in the terms of each kind of phone.
struct HapticPattern {
  std::vector<IosPulse> ios;
  std::vector<AndroidPulse> android;

  static constexpr auto Fields =
      std::tuple{Field{"ios", &HapticPattern::ios}, Field{"android", &HapticPattern::android}};
};

}  // namespace zv
