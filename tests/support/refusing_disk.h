#pragma once

#include <csignal>

#include <sys/resource.h>

namespace zv {

/// While it lives, no file of this process can grow, as on a full disk: writes that need more room fail, and those
/// within what a file already holds still go through. Files that are still growing (a database's fresh log) are
/// what it catches.
class RefusingDisk {
 public:
  RefusingDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = _before;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  RefusingDisk(const RefusingDisk&) = delete;
  RefusingDisk& operator=(const RefusingDisk&) = delete;
  ~RefusingDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signal);
  }

 private:
  rlimit _before{};
  void (*_signal)(int) = nullptr;
};

}  // namespace zv
