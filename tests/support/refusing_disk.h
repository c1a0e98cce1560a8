#pragma once

#include <csignal>

#include <sys/resource.h>

namespace zv {

/// While it lives, no file of this process can grow past `room` bytes, as on a full disk: writes that need more fail
/// (a part of one may go through), and those within what a file already holds still do. Files that are still growing
/// (a database's fresh log) are what it catches.
class RefusingDisk {
 public:
  explicit RefusingDisk(rlim_t room = 0) {
    getrlimit(RLIMIT_FSIZE, &_before);
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = _before;
    limited.rlim_cur = room;
    setrlimit(RLIMIT_FSIZE, &limited);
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
