#pragma once

namespace zv {

/// Keeps the player's progress safe from a disk that is full or read-only. The player is told once, in a toast, while
/// the disk refuses; the game goes on, and the preferences try again now and then, so that what waits is written as
/// soon as there is room, even when the player changes nothing meanwhile.
class DeviceSaveWatch {
 public:
  static constexpr float kRetrySeconds = 5;

  /// Watches the preferences of the platform of the moment; a second call for the same ones does nothing.
  static void Start();
};

}  // namespace zv
