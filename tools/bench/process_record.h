#pragma once

// What the kernel records of this process, read the same way by the benchmark for the game and by the bare window for
// itself, so that the two figures compare. Plain C++ and POSIX: the bare window links nothing of the game.

#include <ctime>
#include <fstream>
#include <limits>
#include <string>

#include <unistd.h>

namespace zv {

inline double Now(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// By the kernel's record, so that loading the libraries counts. It may be up to a clock tick too long; -1 when the
/// record cannot be read.
inline double MillisecondsSinceProcessStart() {
  constexpr int kFieldsBetweenNameAndStart = 19;
  std::ifstream stat("/proc/self/stat");
  stat.ignore(std::numeric_limits<std::streamsize>::max(), ')');
  std::string skipped;
  for (int field = 0; field < kFieldsBetweenNameAndStart; ++field) stat >> skipped;
  double ticks = 0;
  if (!(stat >> ticks)) return -1;
  return Now(CLOCK_BOOTTIME) - 1000 * ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The high-water mark of this program's own memory (`VmHWM`), which the kernel's account for the process would not
/// give: it keeps what the process held before it started this program. -1 when the record cannot be read.
inline double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_not_of(' ', 6))) / 1024;
  }
  return -1;
}

}  // namespace zv
