/*
 * Finds a clip by the name of its enum value and hands it to `SoundManager` with the configured
 * volume. The coroutines wait for the clip, while the plain functions load it on the spot. All
 * callers share one set of held sounds, which only `PlaySoundOnlyOne` uses.
 */
#include "ui/audio/audio_utils.h"

#include <set>

#include "core/assets/asset_service.h"
#include "core/config/config_service.h"
#include "engine/audio/sound_manager.h"
#include "engine/base/process_state.h"
#include "ui/audio/sound_config_data.h"

namespace zv {
namespace {

/// The sounds that `PlaySoundOnlyOne` is holding back.
const Owned<std::set<SoundEffectName>> s_delayedSounds;

float VolumeOf(SoundEffectName sound) {
  // A button can be pressed before the configuration has loaded.
  const auto* config = ConfigService::Find<SoundConfigData>();
  // A sound that the configuration does not list also plays at 1.
  return config ? config->GetVolume(sound, 1) : 1;
}

}  // namespace

Task<> AudioUtils::PlaySound(SoundEffectName sound) {
  if (sound == SoundEffectName::none) co_return;
  const auto clip = co_await AssetService::LoadSoundAsync(NameOf(sound));
  SoundManager::PlayEffect(clip.get(), VolumeOf(sound));
}

void AudioUtils::PlaySoundNotAsync(SoundEffectName sound) {
  if (sound == SoundEffectName::none) return;
  SoundManager::PlayEffect(AssetService::LoadSound(NameOf(sound)).get(), VolumeOf(sound));
}

Task<> AudioUtils::PlaySoundOnlyOne(SoundEffectName sound, float delay) {
  // The sound is held from before its clip loads, so a second call during the load is silent too.
  // With a load of 0.1 seconds and a delay of 0.5, it is held for about 0.6.
  if (!s_delayedSounds->insert(sound).second) co_return;
  co_await PlaySound(sound);
  co_await Delay(delay);
  s_delayedSounds->erase(sound);
}

void AudioUtils::StopSound(SoundEffectName sound) {
  // The manager is told what to stop by the clip, so the clip is fetched here as well.
  if (sound != SoundEffectName::none) SoundManager::StopEffect(AssetService::LoadSound(NameOf(sound)).get());
}

Task<> AudioUtils::PlayMusic(SoundEffectName music, bool loop) {
  const auto clip = co_await AssetService::LoadSoundAsync(NameOf(music));
  SoundManager::PlayMusic(clip.get(), VolumeOf(music), loop);
  // Set only after the load, so until then it still names the previous music.
  CurrentBgMusic = music;
}

// Works through the volume alone and stops no effect.
void AudioUtils::EnableSound(bool on) { SoundManager::SetEffectsVolume(on ? 1 : 0); }

void AudioUtils::EnableMusic(bool on) { SoundManager::SetMusicVolume(on ? 1 : 0); }

}  // namespace zv
