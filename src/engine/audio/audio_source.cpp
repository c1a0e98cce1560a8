/*
 * Keeps at most one looping voice, stopping the old one before each start, and remembers a volume
 * set while silent.
 */
#include "engine/audio/audio_source.h"

#include <utility>

namespace zv {

void AudioSource::Play() {
  Stop();
  _playing = clip && IsActiveAndEnabled();
  if (_playing) _voice = Mixer::Get().Play(*clip, _volume, true);
}

void AudioSource::Stop() {
  if (std::exchange(_playing, false)) Mixer::Get().Stop(_voice);
}

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  if (_playing) Mixer::Get().SetVolume(_voice, volume);
}

}  // namespace zv
