#pragma once

#include <string_view>
#include <vector>

#include "engine/serial/field.h"
#include "engine/values/ordered_map.h"
#include "ui/audio/sound_effect_name.h"

namespace zv {

struct SoundConfigCsv {
  SoundEffectName soundName = SoundEffectName::none;
  float volume = 1;

  static constexpr auto Fields =
      std::tuple{Field{"soundName", &SoundConfigCsv::soundName}, Field{"volume", &SoundConfigCsv::volume}};
};

/// How loud each sound plays. The asset keeps its rows and the map that the game reads, which `ConvertData` makes from
/// the rows when they are edited.
struct SoundConfigData {
  static constexpr std::string_view kAssetKey = "Audio.SoundConfigData";

  std::vector<SoundConfigCsv> _soundConfigs;
  OrderedMap<SoundEffectName, float> soundMap;

  float GetVolume(SoundEffectName sound, float fallback) const;
  /// Rebuilds the map from the rows. A repeated name keeps its first volume and is logged.
  void ConvertData();

  static constexpr auto Fields = std::tuple{Field{"_soundConfigs", &SoundConfigData::_soundConfigs},
                                            Field{"soundMap", &SoundConfigData::soundMap}};
};

}  // namespace zv
