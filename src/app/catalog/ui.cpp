#include "app/catalog/catalog.h"
#include "core/config/app_config_loader.h"
#include "engine/assets/template.h"
#include "ui/animation/ui_setting.h"
#include "ui/audio/sound_config_data.h"
#include "ui/fly_items/activity_fly_item.h"
#include "ui/localization/localize_config_data.h"
#include "ui/service/activity_loading.h"
#include "ui/toast/activity_toast.h"
#include "ui/toast/activity_toast_short_reward.h"

namespace zv {

void RegisterUi() {
  AddData<UISetting>(UISetting::kKey);
  AppConfigLoader::Add<SoundConfigData>(ConfigBatch::Early);
  AddData<LocalizeConfigData>(std::string(LocalizeConfigData::kAssetKey));
  AddTemplate<ActivityToast>(NameOf(ActivityType::activity_toast));
  AddTemplate<ActivityToastShortReward>(NameOf(ActivityType::activity_toast_short_reward));
  AddTemplate<ActivityFlyItem>(NameOf(ActivityType::activity_fly_item));
  AddTemplate<ActivityLoading>(NameOf(ActivityType::activity_loading));
}

}  // namespace zv
