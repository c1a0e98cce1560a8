/*
 * Holds a duration as one 64-bit tick count and converts it from and to units of time. Counts of a
 * unit come in through `Of`, which rounds to the nearest tick, while sums, differences and
 * products are worked out in 128 bits; both then pass through `Clamped` to get back into range.
 * The clock parts and the totals divide the same count, the former dropping the remainder and the
 * latter keeping it as a fraction.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace zv {

/// A signed duration in 100 ns ticks. Arithmetic stops at `MinValue` and `MaxValue` instead of overflowing.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan Zero() { return {}; }
  // About 10.7 million days, so `Days` fits an `int` at both ends of the range.
  static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }
  static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

  constexpr int64_t Ticks() const { return _ticks; }

  /// The parts of the span, as a clock shows them. All carry the span's sign.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  // Division and `%` both round towards zero, which gives the parts their sign: minus 90 minutes
  // is -1 hour and -30 minutes.
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }

  // Neither the sum nor the product of two 64-bit numbers can overflow 128 bits, so `Clamped` sees
  // the true result.
  constexpr TimeSpan operator+(TimeSpan other) const { return Clamped(__int128{_ticks} + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return Clamped(__int128{_ticks} - other._ticks); }
  // Subtracting from zero takes the negation through `Clamped`: `-MinValue()` is one tick too
  // large for 64 bits and becomes `MaxValue()`.
  constexpr TimeSpan operator-() const { return Zero() - *this; }
  constexpr TimeSpan operator*(int64_t times) const { return Clamped(__int128{_ticks} * times); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  explicit constexpr TimeSpan(int64_t ticks) : _ticks(ticks) {}

  static constexpr TimeSpan Clamped(__int128 ticks) {
    if (ticks > MaxValue()._ticks) return MaxValue();
    if (ticks < MinValue()._ticks) return MinValue();
    return TimeSpan(static_cast<int64_t>(ticks));
  }

  /// Whole units and the fraction are scaled apart, so that a large whole count stays exact.
  static constexpr TimeSpan Of(double count, int64_t ticksPerUnit) {
    // Low enough for the cast to `int64_t` below to be defined, yet no valid span is lost: even in
    // milliseconds, 1e18 is far more ticks than fit.
    constexpr double kBeyondRange = 1e18;
    // Only NaN differs from itself. It would pass both range checks and reach the cast, so it
    // becomes a zero span here.
    if (count != count) return {};
    if (count > kBeyondRange) return MaxValue();
    if (count < -kBeyondRange) return MinValue();
    const auto whole = static_cast<int64_t>(count);
    const double fraction = (count - static_cast<double>(whole)) * static_cast<double>(ticksPerUnit);
    // The cast drops decimals, so half a tick is added away from zero first: -2500.7 becomes
    // -2501.2 and then -2501.
    return Clamped(__int128{whole} * ticksPerUnit + static_cast<int64_t>(fraction + (fraction < 0 ? -0.5 : 0.5)));
  }

  int64_t _ticks = 0;
};

}  // namespace zv
