#include "ui/audio/sound_config_data.h"

#include "core/log/log_helper.h"

namespace zv {

float SoundConfigData::GetVolume(SoundEffectName sound, float fallback) const {
  const auto entry = soundMap.find(sound);
  return entry == soundMap.end() ? fallback : entry->second;
}

void SoundConfigData::ConvertData() {
  soundMap.clear();
  for (const SoundConfigCsv& row : soundConfigs) {
    if (!soundMap.emplace(row.soundName, row.volume).second)
      LogHelper::LogErrorFormat("[CSV Sound] Duplicate SoundEffectName={0}", row.soundName);
  }
}

}  // namespace zv
