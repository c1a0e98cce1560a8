#pragma once

#include "engine/base/process_state.h"
#include "engine/task/task.h"
#include "ui/audio/sound_effect_name.h"

namespace zv {

/// Plays the game's sounds and music by name, at their configured volumes. `none`, and a clip that cannot be loaded,
/// are silence.
class AudioUtils {
 public:
  /// The music that was started last.
  static inline const Owned<SoundEffectName> CurrentBgMusic{SoundEffectName::none};

  /// Ends when the sound has started.
  static Task<> PlaySound(SoundEffectName sound);
  /// Holds up the frame until the clip has loaded.
  static void PlaySoundNotAsync(SoundEffectName sound);
  /// Stays silent when it has started the same sound within the last `delay` seconds of game time.
  static Task<> PlaySoundOnlyOne(SoundEffectName sound, float delay);
  static void StopSound(SoundEffectName sound);
  /// Replaces the current music.
  static Task<> PlayMusic(SoundEffectName music, bool loop = true);

  static void EnableSound(bool on);
  static void EnableMusic(bool on);
};

}  // namespace zv
