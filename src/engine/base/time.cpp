/*
 * Moves the clocks by one frame at a time and derives the device time from the system clock or a
 * pinned start.
 */
#include "engine/base/time.h"

#include <chrono>
#include <optional>

namespace zv {
namespace {

std::optional<double> pinnedStart;

}  // namespace

double Time::DeviceUnixTime() {
  if (pinnedStart) return *pinnedStart + s_realNow;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Pinned to 1000 when real time is 5, it stores 995, so at real time 8 the device clock reads
// 1003.
void Time::PinDeviceClock(double unixTime) { pinnedStart = unixTime - s_realNow; }

void Time::Skip(double seconds) { s_realNow += seconds; }

void Time::Reset() {
  s_delta = s_realDelta = 0;
  s_now = s_realNow = 0;
  s_scale = 1;
  s_frame = 0;
  pinnedStart.reset();
}

void Time::Advance(float realDelta) {
  ++s_frame;
  s_realDelta = realDelta;
  s_delta = realDelta * s_scale;
  s_realNow += s_realDelta;
  s_now += s_delta;
}

}  // namespace zv
