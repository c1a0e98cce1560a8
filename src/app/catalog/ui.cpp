#include "app/catalog/catalog.h"
#include "core/config/app_config_loader.h"
#include "ui/audio/sound_config_data.h"
#include "ui/localization/localize_config_data.h"

namespace zv {

void RegisterUi() {
  AppConfigLoader::Add<SoundConfigData>(ConfigBatch::Early);
  AddData<LocalizeConfigData>(std::string(LocalizeConfigData::kAssetKey));
}

}  // namespace zv
