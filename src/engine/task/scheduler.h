#pragma once

#include <functional>

namespace zv {

/// When in a frame a wait is looked at.
enum class WaitPhase { Update, EndOfFrame };

/// Drives every wait from the frame loop, in the order in which the waits began.
class Scheduler {
 public:
  /// Calls `poll` once a frame, from the next pass over `phase` on, until it returns true.
  static void Add(WaitPhase phase, std::function<bool()> poll);
  /// Calls `action` once, on a later frame.
  static void Post(std::function<void()> action);

 private:
  friend class Engine;
  static void Run(WaitPhase phase);
  static void Clear();
};

}  // namespace zv
