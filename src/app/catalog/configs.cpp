/*
 * Tells `AppConfigLoader` which configuration assets to load and in which batch. The early batch
 * is loaded in the boot flow's `Connect`, and an `Add` without an argument goes to the full batch,
 * which follows the update test. A type has to be in a batch that is loaded before its first
 * `ConfigService::Get`.
 */
#include "app/catalog/catalog.h"
#include "board/config/zizo_vaza_config.h"
#include "campaign/boosters/booster_config_data.h"
#include "campaign/hearts/heart_config_data.h"
#include "campaign/level/campaign_config_data.h"
#include "campaign/level/game_theme_config.h"
#include "campaign/level/win_reward_multiplier_config.h"
#include "campaign/money/money_config.h"
#include "campaign/new_element/new_element_config_data.h"
#include "campaign/tutorial/tutorial_config_data.h"
#include "campaign/unlock/unlock_feature_config_data.h"
#include "commerce/ads/ads_config_data.h"
#include "commerce/notifications/mobile_notification_config_data.h"
#include "commerce/rate_us/rate_us_config_data.h"
#include "commerce/shop/shop_config_data.h"
#include "commerce/shop/unlock/shop_unlock_feature_config_data.h"
#include "core/config/app_config_loader.h"
#include "core/config/country_code_config.h"
#include "core/config/third_party_config.h"
#include "events/balloon_rise/balloon_rise_config.h"
#include "events/boat_race/boat_race_service.h"
#include "events/race/race_config.h"
#include "events/sky_race/sky_race_service.h"
#include "lobby/adventure/adventure_config_data.h"
#include "lobby/backgrounds/adventure_background_config.h"
#include "lobby/profile/avatar_unlock_config.h"
#include "lobby/profile/banned_word_config_data.h"
#include "seasonal/chain_offer/chain_offer_config.h"
#include "seasonal/halloween/halloween_config.h"
#include "seasonal/halloween/halloween_item_catalog.h"
#include "seasonal/season_pass/battle_pass_config.h"
#include "seasonal/win_streak/win_streak_config.h"
#include "ui/animation/ui_animation_data.h"
#include "ui/audio/sound_config_data.h"
#include "ui/haptics/haptic_so.h"
#include "ui/settings/fanpage_config_data.h"

namespace zv {

// The configuration assets of both batches, each batch in the order in which its loads start. The ads configuration
// is in both, so the full batch registers it again.
void RegisterConfigs() {
  // Before remote configuration and the ads start.
  AppConfigLoader::Add<AdsConfigData>(ConfigBatch::Early);
  // `InitAppsFlyer` reads this while the outside services start, before the full batch is loaded.
  AppConfigLoader::Add<ThirdPartyConfig>(ConfigBatch::Early);
  // The no-internet modal plays sounds and can open before the full batch, so the sounds can't
  // wait for it.
  AppConfigLoader::Add<SoundConfigData>(ConfigBatch::Early);

  // After the update test.
  AppConfigLoader::Add<MoneyConfig>();
  AppConfigLoader::Add<AdsConfigData>();
  // `PlayerService::Initialize` hands this to the unlock service before it starts the services in
  // its list, so this batch is the latest possible.
  AppConfigLoader::Add<UnlockFeatureConfigData>();
  AppConfigLoader::Add<ShopConfigData>();
  AppConfigLoader::Add<ShopUnlockFeatureConfigData>();
  AppConfigLoader::Add<HeartConfigData>();
  AppConfigLoader::Add<BoosterConfigData>();
  AppConfigLoader::Add<CampaignConfigData>();
  AppConfigLoader::Add<WinRewardMultiplierConfigData>();
  AppConfigLoader::Add<TutorialConfigData>();
  AppConfigLoader::Add<NewElementConfigData>();
  AppConfigLoader::Add<ZizoVazaConfig>();
  AppConfigLoader::Add<HapticSO>();
  AppConfigLoader::Add<WinStreakConfigData>();
  AppConfigLoader::Add<BattlePassConfigData>();
  AppConfigLoader::Add<MobileNotificationConfigData>();
  AppConfigLoader::Add<GameThemeConfig>();
  AppConfigLoader::Add<RateUsConfigData>();
  AppConfigLoader::Add<FanpageConfigData>();
  AppConfigLoader::Add<AvatarUnlockConfig>();
  AppConfigLoader::Add<BannedWordConfigData>();
  AppConfigLoader::Add<BoatRaceConfigData>();
  AppConfigLoader::Add<RaceBotNameConfigData>();
  AppConfigLoader::Add<SkyRaceConfigData>();
  AppConfigLoader::Add<BalloonRiseConfigData>();
  AppConfigLoader::Add<ChainOfferConfigData>();
  AppConfigLoader::Add<HalloweenConfigData>();
  AppConfigLoader::Add<HalloweenItemCatalog>();
  AppConfigLoader::Add<CountryCodeConfig>();
  AppConfigLoader::Add<AdventureConfigData>();
  // `StartAsync` awaits the whole batch before the event schedule and the player's data, so an
  // entry added here is ready for both.
  AppConfigLoader::Add<AdventureBackgroundConfig>();
}

}  // namespace zv
