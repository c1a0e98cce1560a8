#pragma once

#include <span>

#include "board/authoring/level_source.h"

namespace zv {

class Driver;
class ZizoVazaGamePlayManager;

/// Plays the level that is on the board, by touch. Whatever does not come about throws `DriveError`.
class BoardPlayer {
 public:
  explicit BoardPlayer(Driver& driver) : _driver(driver) {}

  /// Runs until a level has been loaded and revealed.
  const ZizoVazaGamePlayManager& WaitForBoard() const;
  /// Runs until only a tap can change the board: no animal is on its way out of a box or into one, and no finished box
  /// has yet to open its locks.
  void WaitUntilSettled() const;
  /// Taps that entry of the level record's boxes.
  void Tap(int index) const;
  /// Each move waits for a settled board, so a solution does not depend on how fast animals run.
  void Play(std::span<const SolutionTap> solution) const;

 private:
  Driver& _driver;
};

}  // namespace zv
