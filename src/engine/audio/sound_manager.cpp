/*
 * Keeps a record of the effects and the music that were started, each with its clip's name, its
 * own volume and its mixer voice, in state that belongs to the engine. The mixer is given the
 * clip's own volume times the global one. Records are made even when the mixer returns no voice,
 * so the reported names are the same on a machine without sound.
 */
#include "engine/audio/sound_manager.h"

#include <utility>

#include "engine/audio/mixer.h"
#include "engine/scene/engine.h"

namespace zv {
namespace {

constexpr std::size_t kRememberedEffects = 512;

struct Playing {
  std::string clip;
  float volume = 0;
  Mixer::Voice voice = Mixer::kNoVoice;
};

struct SoundState {
  float effectsVolume = 1;
  float musicVolume = 1;
  std::vector<Playing> effects;
  Playing music;
  std::vector<std::string> played;
};

SoundState& State() { return Engine::Get().System<SoundState>(); }

}  // namespace

bool SoundManager::OpenDevice() { return Mixer::Get().OpenDevice(); }

void SoundManager::PlayEffect(const AudioClip* clip, float volume) {
  SoundState& state = State();
  if (!clip || volume * state.effectsVolume <= 0) return;

  Mixer& mixer = Mixer::Get();
  // Ended effects are dropped only here, when another starts; until then the mixer ignores their
  // voices.
  std::erase_if(state.effects, [&](const Playing& effect) { return !mixer.IsSounding(effect.voice); });
  // The clip's own volume is stored unscaled. An effect at 0.5 under a global 0.4 sounds at 0.2,
  // and at 0.5 once the global volume becomes 1.
  state.effects.push_back({clip->name, volume, mixer.Play(*clip, volume * state.effectsVolume, false)});

  // The 513th name pushes out the oldest.
  if (state.played.size() == kRememberedEffects) state.played.erase(state.played.begin());
  state.played.push_back(clip->name);
}

void SoundManager::StopEffect(const AudioClip* clip) {
  for (const Playing& effect : State().effects) {
    if (clip && effect.clip == clip->name) Mixer::Get().Stop(effect.voice);
  }
}

void SoundManager::PlayMusic(const AudioClip* clip, float volume, bool loop) {
  StopMusic();
  if (clip) State().music = {clip->name, volume, Mixer::Get().Play(*clip, volume * MusicVolume(), loop)};
}

void SoundManager::StopMusic() { Mixer::Get().Stop(std::exchange(State().music, {}).voice); }

float SoundManager::EffectsVolume() { return State().effectsVolume; }

void SoundManager::SetEffectsVolume(float volume) {
  State().effectsVolume = volume;
  for (const Playing& effect : State().effects) Mixer::Get().SetVolume(effect.voice, effect.volume * volume);
}

float SoundManager::MusicVolume() { return State().musicVolume; }

void SoundManager::SetMusicVolume(float volume) {
  State().musicVolume = volume;
  Mixer::Get().SetVolume(State().music.voice, State().music.volume * volume);
}

std::string SoundManager::CurrentMusic() { return State().music.clip; }

std::vector<std::string> SoundManager::TakePlayedEffects() { return std::exchange(State().played, {}); }

}  // namespace zv
