/*
 * Boots the game: `OnCreate` configures the device, then `Initialize` awaits the boot flow, starts
 * loading ads and fills the remote level table. A player on an early level with a usable heart
 * goes straight into play; otherwise the utility interface is prepared and the main menu opened.
 * The loading screen is hidden last, once either is in place.
 */
#include "app/boot/app_bootstrap.h"

#include "analytics/applovin_tracker.h"
#include "app/boot/game_boot_flow.h"
#include "board/level/remote_level_pack.h"
#include "campaign/hearts/heart_data_repository.h"
#include "campaign/level/campaign_data_repository.h"
#include "commerce/ads/ads_service.h"
#include "commerce/badges/notification_service.h"
#include "core/log/log_helper.h"
#include "core/time/time_service.h"
#include "engine/window/device.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "ui/overlay/loading_screen.h"
#include "ui/scene/navigation_helper.h"
#include "ui/scene/scene_loader.h"
#include "ui/service/ui_service.h"

namespace zv {

namespace {

constexpr int kTargetFrameRate = 60;
// A player on level 1 starts in play, and one on level 2 gets the menu.
constexpr int kFirstLevelWithMainMenu = 2;
constexpr int kFlyItemCount = 15;

void LoadRemoteLevels() {
  PlayerService::LevelTable& levels = PlayerService::RemoteLevels();
  // Cleared before the null check, so that missing remote data leaves an empty table, not the
  // earlier levels.
  levels.clear();
  const LevelRemoteConfigData* remote = RemoteLevelPack::GetLevelRemoteDataConfig();
  if (!remote || remote->levelRemoteConfigs.IsNull()) return;
  for (const auto& level : remote->levelRemoteConfigs) {
    // Null entries are skipped, and of two levels with the same id the later one stays.
    if (level) levels[level->id] = level;
  }
  LogHelper::LogFormat("[Bootstrap] Loaded {0} remote levels", levels.size());
}

bool StartsInLevel() {
  return PlayerDataContext::HeartData().CanUseHeart() &&
         PlayerDataContext::CampaignData().CurrentLevel() < kFirstLevelWithMainMenu;
}

// Only a `SceneLoadError` turns into false and so into the menu; other exceptions pass on to
// `Initialize`.
Task<bool> TryLoadGamePlay() {
  try {
    co_await SceneLoader::LoadAdditiveAsync(NavigationHelper::kGamePlayScene, true, 0, false);
    co_return true;
  } catch (const SceneLoadError& error) {
    LogHelper::LogException(error);
    co_return false;
  }
}

Task<> InitUtilityUI() {
  co_await UIService::PopulateFlyItems(kFlyItemCount);
  co_await UIService::TryInitToast();
  co_await UIService::TryInitTutorialHand();
}

Task<> LoadMainMenu() { return UIService::OpenScreenAsync<ScreenType::screen_main_menu>(false); }

}  // namespace

void AppBootstrap::OnCreate() {
  Device& device = Device::Get();
  device.vsync = false;
  device.targetFrameRate = kTargetFrameRate;
  device.keepAwake = true;
}

void AppBootstrap::OnAppPause(bool paused) {
  // This hook is no coroutine and cannot await, so the sync is left to run by itself.
  if (!paused) TimeService::SyncTimeServer().Forget();
}

Task<> AppBootstrap::Initialize() {
  LogHelper::Log("[Bootstrap] Start");
  // Lives in the coroutine's frame, so it outlasts the awaits below.
  GameBootFlow bootFlow;
  NotificationService::Initialize();
  co_await bootFlow.StartAsync(_appsFlyerListener);

  ApplovinTracker::LogAppOpen();
  PlayerService::AdsService().LoadAllAds();
  LoadRemoteLevels();

  // A first level that cannot load has already lifted the loading screen, so the menu is what is left to show.
  const bool isInLevel = StartsInLevel() && co_await TryLoadGamePlay();
  if (!isInLevel) {
    co_await InitUtilityUI();
    co_await LoadMainMenu();
  }
  co_await LoadingScreen::Instance().HideAsync();
}

}  // namespace zv
