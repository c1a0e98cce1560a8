/*
 * Looks volumes up in a map derived from the asset's rows.
 */
#include "ui/audio/sound_config_data.h"

#include "core/log/log_helper.h"

namespace zv {

float SoundConfigData::GetVolume(SoundEffectName sound, float fallback) const {
  return soundMap.ValueOr(sound, fallback);
}

void SoundConfigData::ConvertData() {
  // Cleared first, so that deleted rows disappear. Rows of 0.5 and then 0.8 for one sound leave
  // 0.5.
  soundMap.clear();
  for (const SoundConfigCsv& row : _soundConfigs) {
    if (!soundMap.TryAdd(row.soundName, row.volume))
      LogHelper::LogErrorFormat("[CSV Sound] Duplicate SoundEffectName={0}", row.soundName);
  }
}

}  // namespace zv
