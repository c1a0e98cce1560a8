// TODO(analytics): the real bodies of what start-up calls.
#include "analytics/applovin_tracker.h"
#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/attribution/consent_tracker.h"
#include "analytics/firebase_tracker.h"
#include "analytics/tracking/tracking_service.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {

void ApplovinTracker::LogAppOpen() {}
// The function-local static is built on the first call, and later calls return the same object.
AppsFlyerService& AppsFlyerService::Instance() {
  static AppsFlyerService instance;
  return instance;
}
// The parameters stay unnamed because the body reads none of them, but their types must match the
// declaration in the header.
void AppsFlyerService::Initialize(const ThirdPartyConfig&, AppsFlyerListener&) {}
void ConsentTracker::OnInitStart(bool) {}
void ConsentTracker::OnInitialized(const AdsSdkConfiguration*, bool) {}
void FirebaseTracker::LogPopupShow(std::string_view, std::string_view, std::optional<std::string_view>) {}
void FirebaseTracker::LogPopupInteract(std::string_view, std::string_view, std::string_view) {}
void FirebaseTracker::LogButtonClick(std::string_view, std::string_view) {}
void FirebaseTracker::LogButtonClick(std::string_view, std::string_view, std::string_view) {}
void FirebaseTracker::SetPreFetchUserProperties() {}
void FirebaseTracker::FirstSetUserProperties() {}
// Hands back the base class's task itself, so this needs no coroutine of its own and the caller
// awaits the base directly.
Task<> TrackingService::Initialize() { return BaseService::Initialize(); }
// Null means that there is no level configuration, so test the pointer before reading it.
const LevelRemoteConfigData* MFirebaseRemoteConfig::GetLevelRemoteDataConfig() { return nullptr; }

}  // namespace zv
