/*
 * Runs the game's start as one chain of awaited steps: connection, outside services, update test,
 * configuration, then the player's data and services. `StartAsync` sets the order, and the
 * functions in the unnamed namespace do the single steps. Results travel in the fields: the
 * new-player flag feeds the consent tracking, the ads controller is kept for the player services,
 * and the player id picks the data to load. Later steps read configuration that earlier ones
 * loaded, so moving a step can leave it without its input.
 */
#include "app/boot/game_boot_flow.h"

#include "analytics/attribution/apps_flyer_conversion_data_sync.h"
#include "analytics/attribution/apps_flyer_listener.h"
#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/attribution/consent_tracker.h"
#include "analytics/firebase_tracker.h"
#include "commerce/ads/ads_config_data.h"
#include "commerce/ads/applovin_controller.h"
#include "commerce/ads/player_ads_collection.h"
#include "commerce/purchases/iap_manager.h"
#include "core/config/app_config_loader.h"
#include "core/config/third_party_config.h"
#include "core/log/log_helper.h"
#include "core/network/internet_checker.h"
#include "core/time/time_service.h"
#include "core/time/time_update_service.h"
#include "core/types/ad_constant.h"
#include "core/types/attribution_keys.h"
#include "engine/assets/template.h"
#include "engine/scene/engine.h"
#include "events/schedule/event_schedule_service.h"
#include "lobby/account/binding_helper.h"
#include "platform/haptics/vibrator.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/social/social_sdk.h"
#include "playerdata/auth/player_auth_collection.h"
#include "playerdata/cloud/firebase_service.h"
#include "playerdata/cloud/store_data_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/location/ip_country.h"
#include "playerdata/records/save_load_helper.h"
#include "playerdata/services/player_service.h"
#include "ui/debug/debug_console.h"
#include "ui/modals/modal_no_internet.h"
#include "ui/modals/modal_no_internet_data.h"
#include "ui/overlay/loading_screen.h"
#include "ui/service/ui_service.h"
#include "ui/settings/setting_service.h"

namespace zv {

namespace {

constexpr float kConnectivityTimeOut = 2;
constexpr float FIRST_INSTALL_ATTRIBUTION_TIMEOUT_SECONDS = 5;

// Whoever calls this must call `ResetSortOrder` once the modal is done, or the loading screen
// stays behind. Only the required update leaves it so, as that hold never ends.
void LetModalsShow() { LoadingScreen::Instance().SetSortOrder(LoadingScreen::kBehindModalsSortOrder); }

// Awaiting this covers the opening only. A caller that needs the closing has to pass `onClose` and
// wait for it, as `InitStore` does.
Task<> OpenNoInternetModal(ModalNoInternetData data, Action onClose = {}) {
  LetModalsShow();
  return UIService::OpenModalAsync<ModalType::modal_no_internet>(data, {.onClose = std::move(onClose)});
}

// `StartAsync` asks this before any sign-in, so the answer describes the device as the start found
// it.
bool CheckNewUser() { return !SaveLoadHelper::LoadFromDevice<PlayerAuthCollection>(); }

// No saved ads record counts as not bought. Unlimited removal has a constant of its own: 3600 left
// passes the first test, while the unlimited value passes the second whatever its sign.
bool CheckBuyRemoveAd() {
  const auto ads = SaveLoadHelper::LoadFromDevice<PlayerAdsCollection>();
  if (!ads) return false;
  const std::int64_t remainTime = ads->GetRemainTime();
  LogHelper::LogWarningFormat("Remain Time: {}", remainTime);
  return remainTime > 0 || remainTime == AdConstant::INFINITY_DURATION;
}

Task<> CreateDebugConsole() {
  const AssetHandle handle = AssetStore::Load<Template>(DebugConsole::kAssetKey);
  co_await handle.WhenDone();
  if (const auto console = handle.Asset<Template>()) console->Instantiate(Engine::Get().PersistentScene());
}

Task<> WaitForConnection() {
  if (!InternetChecker::HaveInternet) {
    FirebaseTracker::LogPopupShow("", "no_internet");
    co_await OpenNoInternetModal({.CanClose = false, .CanPushTracking = true});
  }
  // The flag ends this wait, not the modal, which the player can't close. With a connection
  // already there, the wait passes and no modal was opened.
  co_await WaitUntil([] { return *InternetChecker::HaveInternet; });
  LoadingScreen::Instance().ResetSortOrder();
}

void OnFacebookInitComplete() {
  SocialSdk& social = Platform::Get().Social();
  social.ActivateApp();
  social.SetAdvertiserIdCollectionEnabled(true);
  social.SetDataProcessingOptions({});
}

// Facebook's own start isn't awaited: its callback may run after this has returned, and only a
// frame is given up here.
Task<> InitializeFacebook() {
  if (SocialSdk& social = Platform::Get().Social(); social.IsInitialized()) {
    OnFacebookInitComplete();
  } else {
    social.Init(&OnFacebookInitComplete);
  }
  co_await NextFrame();
}

// Needs `ThirdPartyConfig`, which `Connect` loads with the early batch.
Task<> InitAppsFlyer(Ref<AppsFlyerListener> listener) {
  AppsFlyerService::Instance().Initialize(ConfigService::Get<ThirdPartyConfig>(), *listener);
  co_await NextFrame();
}

/// Someone who has never signed in plays as a guest.
Task<> CheckClearCacheUser() {
  if (FirebaseService::GetPlayerId().empty()) co_await FirebaseService::LoginGuest();
}

Task<std::string> InitFirebase() {
  co_await FirebaseService::Initialize();
  co_await CheckClearCacheUser();
  co_return FirebaseService::GetPlayerId();
}

void TrackingAttAndGdpr(bool isNewUser) {
  if (isNewUser) FirebaseTracker::LogPopupShow("", "gdpr");
}

void TrackingAttAndGdprAction(const AdsSdkConfiguration* sdk, bool isNewUser) {
  if (sdk && isNewUser) FirebaseTracker::LogPopupInteract("", "gdpr", "apply");
}

/// The game goes on without a store. Only a missing connection is worth asking the player about.
Task<> InitStore() {
  // The connection is tested only when the store has failed. Store up: return. Store down but
  // online: return without a store. Both down: ask the player, then try the store once more if the
  // connection is back.
  if (co_await IAPManager::InitAsync() || co_await InternetChecker::QuickCheckInternet()) co_return;

  const Completion<> closed;
  co_await OpenNoInternetModal({.CanClose = true, .CanPushTracking = false}, [closed] { closed.Complete(); });
  co_await closed.GetTask();
  LoadingScreen::Instance().ResetSortOrder();
  if (InternetChecker::HaveInternet) co_await IAPManager::InitAsync();
}

// Never returns when an update is required. The loop gives up each frame, so the engine keeps
// running during the hold.
Task<> HoldIfUpdateIsRequired() {
  if (!FirebaseService::CheckForceUpdate()) co_return;
  FirebaseTracker::LogPopupShow("", "force_update");
  LetModalsShow();
  while (true) co_await NextFrame();
}

Task<> LoadConfigs() {
  co_await AppConfigLoader::LoadAllAsync();
  LogHelper::Log("[Bootstrap] Configs loaded");
}

/// A new player's first open goes to the attribution now, or once it has started.
void CallFirstOpenAfterInit() {
  AppsFlyerService& attribution = AppsFlyerService::Instance();
  if (attribution.IsInitialize()) {
    AppsFlyerService::LogEventFirstOpen();
  } else {
    attribution.CallFirstOpenAfterInit();
  }
}

// True means that the device's save and the cloud's conflict and the player has to choose.
Task<bool> LoadPlayerData(std::string playerId) {
  co_return co_await PlayerDataContext::Initialize(playerId, CallFirstOpenAfterInit);
}

/// The player chooses a save before anything else reads it. Either choice returns the services to their running state
/// and switches the periodic cloud save on, so that the session's progress reaches the cloud; then `onSelected` lets
/// the start go on.
void HandleConflictData(const Action& onSelected) {
  // Captures by value, because the choice comes after this function has returned. The snapshot is
  // chosen before the services change state, and `onSelected` comes last, as it releases the
  // waiting flow.
  const auto select = [onSelected](bool selectLocal) {
    PlayerDataContext::SelectSnapshot(selectLocal);
    PlayerService::ChangeServiceState(ServiceState::INITIALIZED);
    StoreDataService::canAutoSave = true;
    onSelected();
  };
  // The first callback keeps the cloud's save, the second the device's.
  BindingHelper::HandleConflictData([select] { select(false); }, [select] { select(true); });
}

/// The campaign that brought a new player chooses among the remote configuration's variants, so it is worth a wait.
Task<> WaitFirstInstallAttribution() {
  if (Platform::Get().Prefs().HasKey(attribution_key::kStatus)) co_return;
  co_await WaitUntilOrTimeout([] { return AppsFlyerConversionDataSync::Instance().IsDone(); },
                              FIRST_INSTALL_ATTRIBUTION_TIMEOUT_SECONDS);
}

}  // namespace

Task<> GameBootFlow::StartAsync(Ref<AppsFlyerListener> appsFlyerListener) {
  _isNewUser = CheckNewUser();
  SettingService::ApplyDeviceSwitches();
  co_await CreateDebugConsole();
  co_await FirebaseService::InitializeCore();
  LogHelper::Log("<color=yellow>[BOOT]</color> Starting Game Boot Flow...");

  co_await Connect();

  co_await StartOutsideServices(appsFlyerListener);
  co_await HoldIfUpdateIsRequired();

  co_await LoadConfigs();
  co_await EventScheduleService::LoadAllAsync();

  co_await LoadPlayer();
  TimeUpdateService::Instance();
}

Task<> GameBootFlow::Connect() {
  const bool isTimeSynced = co_await TimeService::LoadSyncTimeServer();
  Platform::Get().Vibration().Init();
  // Whoever has paid to remove the ads may start without a connection.
  if (isTimeSynced || CheckBuyRemoveAd()) {
    // A synced server time shows that there is a connection; a paid removal merely sets the flag.
    // `WaitForConnection` passes either way.
    InternetChecker::HaveInternet = true;
  } else {
    co_await InternetChecker::CheckInternet(kConnectivityTimeOut);
  }
  // Before the offline gate, whose modal plays sounds.
  co_await AppConfigLoader::LoadAllConfigThirdPartyAsync();
  co_await WaitForConnection();
}

// Remote configuration is up before the ads start, and the country lookup runs alongside without
// being awaited. `LoadPlayer` needs the `_playerId` set here.
Task<> GameBootFlow::StartOutsideServices(Ref<AppsFlyerListener> appsFlyerListener) {
  co_await InitializeFacebook();
  IpCountry::FetchIfNeeded().Forget();
  FirebaseTracker::SetPreFetchUserProperties();
  co_await FirebaseService::InitializeRemoteConfig();
  co_await InitApplovin();
  co_await InitAppsFlyer(appsFlyerListener);
  _playerId = co_await InitFirebase();
  co_await InitStore();
}

Task<> GameBootFlow::InitApplovin() {
  TrackingAttAndGdpr(_isNewUser);
  _adsController = std::make_shared<ApplovinController>();
  const auto& config = ConfigService::Get<AdsConfigData>();
  ConsentTracker::OnInitStart(_isNewUser);

  // The callback owns a share of the flag, so it has a place to write however late it comes. It
  // sets the flag with a null `sdk` too, so the wait needs only the call, not a success.
  const auto isInitialized = std::make_shared<bool>(false);
  _adsController->Initialize(config, [isInitialized, isNewUser = _isNewUser](const AdsSdkConfiguration* sdk) {
    TrackingAttAndGdprAction(sdk, isNewUser);
    ConsentTracker::OnInitialized(sdk, isNewUser);
    *isInitialized = true;
  });
  co_await WaitUntil([&isInitialized] { return *isInitialized; });
}

Task<> GameBootFlow::LoadPlayer() {
  // Without a conflict the flow goes straight to the attribution wait. With one it stays here
  // until the player has chosen, as the services below must start from the chosen save.
  if (co_await LoadPlayerData(_playerId)) {
    LetModalsShow();
    const auto isHandled = std::make_shared<bool>(false);
    HandleConflictData([isHandled] {
      LoadingScreen::Instance().ResetSortOrder();
      *isHandled = true;
    });
    co_await WaitUntil([&isHandled] { return *isHandled; });
  }

  co_await WaitFirstInstallAttribution();
  // After the wait, because the campaign it brings in decides which remote values apply.
  FirebaseService::ReapplyCampaignRemoteConfig();
  FirebaseTracker::FirstSetUserProperties();

  co_await InitPlayerServices();
}

Task<> GameBootFlow::InitPlayerServices() {
  co_await PlayerService::Initialize(_adsController);
  LogHelper::Log("[Bootstrap] Player data loaded");
}

}  // namespace zv
