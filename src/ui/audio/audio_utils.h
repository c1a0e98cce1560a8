#pragma once

#include "engine/task/task.h"
#include "ui/audio/sound_effect_name.h"

namespace zv {

/// Plays the game's sounds by name.
// TODO(ui): configured volumes, music, the player's switches and the once-only form.
class AudioUtils {
 public:
  /// Ends when the sound has started.
  static Task<> PlaySound(SoundEffectName sound);
};

}  // namespace zv
