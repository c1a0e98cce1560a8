#pragma once

#include <string>
#include <vector>

namespace zv {

struct AudioClip;

/// Plays any number of effects over one music track. Until `OpenDevice` succeeds it is silent, and otherwise behaves
/// just the same. Volumes run from 0 to 1, and a null clip is silence. It belongs to the engine, and pauses with it.
class SoundManager {
 public:
  /// Sounds whatever is started from now until the engine ends. False, and nothing worse, on a machine without sound.
  static bool OpenDevice();

  /// Plays the clip once, at `volume` times the effects volume; starts nothing when that is 0.
  static void PlayEffect(const AudioClip* clip, float volume = 1);
  /// Stops every playing effect of that clip.
  static void StopEffect(const AudioClip* clip);

  /// Replaces the music. It runs even while the music volume is 0, so that it is there when the volume comes back.
  static void PlayMusic(const AudioClip* clip, float volume = 1, bool loop = true);
  static void StopMusic();

  /// The two global volumes also apply to what is already playing.
  static float EffectsVolume();
  static void SetEffectsVolume(float volume);
  static float MusicVolume();
  static void SetMusicVolume(float volume);

  /// The name of the music that was started last; empty when it was stopped.
  static std::string CurrentMusic();
  /// The names of the effects started since the last call, oldest first (the latest few hundred at most).
  static std::vector<std::string> TakePlayedEffects();
};

}  // namespace zv
