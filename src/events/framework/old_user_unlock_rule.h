#pragma once

#include <algorithm>

namespace zv {

/// Makes a player who is already past an event's level when it is first offered wait a few levels more. It applies to
/// an event whose configuration and repository also implement the two interfaces below.
class OldUserUnlockRule {
 public:
  /// That player's own unlock level; 0 for everybody else.
  static int Resolve(int currentLevel, int levelUnlock, int gap) {
    return levelUnlock < currentLevel ? currentLevel + gap : 0;
  }
  static int GetLevelUnlock(int levelUnlock, int oldUserUnlockLevel) {
    return levelUnlock < 0 ? levelUnlock : std::max(levelUnlock, oldUserUnlockLevel);
  }
};

class IOldUserUnlockConfig {
 public:
  virtual ~IOldUserUnlockConfig() = default;
  /// How many levels to wait.
  virtual int LevelUnlockOldUser() const = 0;
};

class IOldUserUnlockData {
 public:
  virtual ~IOldUserUnlockData() = default;
  virtual bool IsOldUserChecked() const = 0;
  virtual bool IsOldUserPending() const = 0;
  virtual int OldUserUnlockLevel() const = 0;
  virtual void MarkOldUserChecked(bool pending) = 0;
  /// Ends the pending state.
  virtual void ResolveOldUser(int unlockLevel) = 0;
};

}  // namespace zv
