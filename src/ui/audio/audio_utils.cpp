#include "ui/audio/audio_utils.h"

#include "core/assets/asset_service.h"
#include "engine/audio/sound_manager.h"

namespace zv {

Task<> AudioUtils::PlaySound(SoundEffectName sound) {
  if (sound == SoundEffectName::none) co_return;
  SoundManager::PlayEffect((co_await AssetService::LoadSoundAsync(NameOf(sound))).get());
}

}  // namespace zv
