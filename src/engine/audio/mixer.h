#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"

struct Mix_Chunk;

namespace zv {

/// The engine's sound output, below `SoundManager` and `AudioSource`. It holds still while the engine is paused. With
/// no device open it takes every call and sounds nothing.
class Mixer : public Tracked {
 public:
  /// One playing of a clip. It may be kept after the clip has ended; calls with it then do nothing.
  using Voice = int;
  static constexpr Voice kNoVoice = 0;

  static Mixer& Get();
  Mixer();
  ~Mixer() override;

  bool OpenDevice();
  /// `kNoVoice` without a device, for a damaged clip, or when too many effects are sounding already.
  Voice Play(const AudioClip& clip, float volume, bool loop);
  bool IsSounding(Voice voice) const { return ChannelOf(voice) >= 0; }
  void SetVolume(Voice voice, float volume);
  void Stop(Voice voice);

 private:
  /// A clip's samples, and the file they are mapped from if they are.
  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    void* mapping = nullptr;
    std::size_t mappedBytes = 0;
  };

  Mix_Chunk* Decode(const AudioClip& clip);
  /// Samples that the device takes as they are stay in their file, which the system reads in as they play: a tune
  /// costs memory only for what has been heard, and memory that the system can take back. Empty for other files.
  static Decoded Map(const std::filesystem::path& file);
  /// Negative when the voice has ended.
  int ChannelOf(Voice voice) const;
  void SetPaused(bool paused);

  /// The voice that each channel was last given; there are no channels until the device is open.
  std::vector<Voice> _channels;
  Voice _lastVoice = kNoVoice;
  std::map<std::filesystem::path, Decoded> _decoded;
};

}  // namespace zv
