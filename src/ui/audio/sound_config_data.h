#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/serial/field.h"
#include "ui/audio/sound_effect_name.h"

namespace zv {

struct SoundConfigCsv {
  SoundEffectName soundName = SoundEffectName::none;
  float volume = 1;

  static constexpr auto Fields =
      std::tuple{Field{"soundName", &SoundConfigCsv::soundName}, Field{"volume", &SoundConfigCsv::volume}};
};

/// How loud each sound plays.
struct SoundConfigData {
  static constexpr std::string_view kAssetKey = "Audio.SoundConfigData";

  std::vector<SoundConfigCsv> soundConfigs;
  std::map<SoundEffectName, float> soundMap;

  float GetVolume(SoundEffectName sound, float fallback) const;
  /// Rebuilds the map from the rows. A repeated name keeps its first volume and is logged.
  void ConvertData();
  void OnLoaded() { ConvertData(); }

  static constexpr auto Fields = std::tuple{Field{"soundConfigs", &SoundConfigData::soundConfigs}};
};

}  // namespace zv
