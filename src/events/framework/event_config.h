#pragma once

namespace zv {

/// What the configuration of every timed event says.
class IEventConfig {
 public:
  virtual ~IEventConfig() = default;
  /// Negative for an event that is switched off.
  virtual int LevelUnlock() const = 0;
  /// Seconds that a locally timed season lasts.
  virtual int EventDuration() const = 0;
  /// Seconds between two locally timed seasons.
  virtual int Interval() const = 0;
};

}  // namespace zv
