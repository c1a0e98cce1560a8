#include "engine/base/time.h"

#include <chrono>

namespace zv {

double Time::DeviceUnixTime() {
  const Clocks& clocks = *s_clocks;
  if (clocks.pinnedStart) return *clocks.pinnedStart + clocks.realNow;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::PinDeviceClock(double unixTime) { s_clocks->pinnedStart = unixTime - s_clocks->realNow; }

void Time::Skip(double seconds) { s_clocks->realNow += seconds; }

void Time::Reset() { *s_clocks = Clocks(); }

void Time::Advance(float realDelta) {
  Clocks& clocks = *s_clocks;
  ++clocks.frame;
  clocks.realDelta = realDelta;
  clocks.delta = realDelta * clocks.scale;
  clocks.realNow += clocks.realDelta;
  clocks.now += clocks.delta;
}

}  // namespace zv
