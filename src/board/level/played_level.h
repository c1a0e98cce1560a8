#pragma once

namespace zv {

/// What the board reads of the level that the campaign is playing, and what it tells back.
class IPlayedLevel {
 public:
  virtual ~IPlayedLevel() = default;

  /// The one that the player sees, which only grows.
  virtual int CurrentLevelIndex() const = 0;
  /// The designed level that is being played.
  virtual int GetCurrentLevelId() const = 0;
  /// A box has been filled.
  virtual void UpdateBoxCompleted() = 0;
};

/// The campaign's level. Made in app/catalog/.
IPlayedLevel& PlayedLevel();

}  // namespace zv
