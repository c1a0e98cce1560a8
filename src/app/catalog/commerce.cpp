#include "app/catalog/catalog.h"
#include "commerce/ads/ads_config_data.h"
#include "commerce/notifications/mobile_notification_config_data.h"
#include "commerce/rate_us/modal_rate_us.h"
#include "commerce/rate_us/rate_us_config_data.h"
#include "core/config/app_config_loader.h"
#include "engine/assets/template.h"
#include "ui/service/view_types.h"

namespace zv {

void RegisterCommerce() {
  AppConfigLoader::Add<AdsConfigData>(ConfigBatch::Both);
  AppConfigLoader::Add<MobileNotificationConfigData>();
  AppConfigLoader::Add<RateUsConfigData>();
  AddTemplate<ModalRateUs>(NameOf(ModalType::modal_rate_us));
}

}  // namespace zv
