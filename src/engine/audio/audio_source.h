#pragma once

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace zv {

/// Loops a clip from `Play` until `Stop`, or until it is disabled. The sound manager's volumes do not apply to it.
class AudioSource final : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;

  /// Starts from the beginning. Does nothing without a clip, or while disabled.
  void Play();
  void Stop();
  bool IsPlaying() const { return _playing; }

  float Volume() const { return _volume; }
  void SetVolume(float volume);

 private:
  void OnDisable() override { Stop(); }

  Mixer::Voice _voice = Mixer::kNoVoice;
  float _volume = 1;
  bool _playing = false;
};

}  // namespace zv
