#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace zv {
namespace {

/// The clips' own format, so that loading one converts nothing.
constexpr int kSampleRate = 44100;
constexpr int kMono = 1;
constexpr int kBufferSamples = 1024;

constexpr int kChannelCount = 32;
/// Channels that only loops may take, so that a burst of effects never keeps the music from starting.
constexpr int kLoopChannels = 4;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

int ToMixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

Mixer& Mixer::Get() { return Engine::Get().System<Mixer>(); }

Mixer::Mixer() { Engine::Get().OnPause.Connect(this, &Mixer::SetPaused); }

Mixer::~Mixer() {
  if (_channels.empty()) return;
  for (const auto& [file, chunk] : _decoded) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::OpenDevice() {
  if (!_channels.empty()) return true;
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kMono, kBufferSamples, nullptr, 0) != 0) {
    Log::Info(fmt::format("There will be no sound: {}", SDL_GetError()));
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  _channels.assign(Mix_AllocateChannels(kChannelCount), kNoVoice);
  return true;
}

Mixer::Voice Mixer::Play(const AudioClip& clip, float volume, bool loop) {
  int channel = loop ? 0 : kLoopChannels;
  while (channel < std::ssize(_channels) && Mix_Playing(channel)) ++channel;
  Mix_Chunk* chunk = channel < std::ssize(_channels) ? Decode(clip) : nullptr;
  if (!chunk) return kNoVoice;

  Mix_Volume(channel, ToMixerVolume(volume));
  Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
  if (Engine::Get().IsPaused()) Mix_Pause(channel);
  return _channels[channel] = ++_lastVoice;
}

void Mixer::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixerVolume(volume));
}

void Mixer::Stop(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

Mix_Chunk* Mixer::Decode(const AudioClip& clip) {
  const auto [entry, isNew] = _decoded.try_emplace(clip.file);
  if (isNew) {
    entry->second = Mix_LoadWAV(clip.file.c_str());
    if (!entry->second) Log::Error(fmt::format("The clip {:?} cannot be decoded: {}", clip.name, SDL_GetError()));
  }
  return entry->second;
}

int Mixer::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(_channels, voice);
  const int channel = static_cast<int>(found - _channels.begin());
  return voice != kNoVoice && found != _channels.end() && Mix_Playing(channel) ? channel : -1;
}

void Mixer::SetPaused(bool paused) {
  if (!_channels.empty()) (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
}

}  // namespace zv
