/*
 * Builds the device's services in one struct, joins the local back end's routes to them and
 * publishes the finished object through a static pointer. The accessors only hand out references
 * into that struct, which live as long as the Platform does. Start-up runs from options through
 * settings and folders to the services, and any exception on the way leaves no current platform.
 */
#include "platform/platform.h"

#include <cerrno>
#include <cstdlib>

#include <unistd.h>

#include "platform/ads/ads_sdk.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/device_info.h"
#include "platform/event_log.h"
#include "platform/haptics/vibrator.h"
#include "platform/local/gift_code_routes.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_cloud.h"
#include "platform/local/local_store.h"
#include "platform/local/location_routes.h"
#include "platform/local/report_routes.h"
#include "platform/local/site_routes.h"
#include "platform/notifications/notification_center.h"
#include "platform/preferences.h"
#include "platform/review/review_service.h"
#include "platform/settings.h"
#include "platform/social/social_sdk.h"
#include "platform/web/web_client.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Does not own: the constructor sets it and the destructor clears it.
Platform* s_current = nullptr;

fs::path WritableFolder(fs::path folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // create_directories also succeeds for a folder that exists but is read-only, hence the separate
  // test. Creating a file in a folder takes both the write and the search permission.
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error)
    throw std::runtime_error(fmt::format("cannot write to the folder {}: {}", folder.string(), error.message()));
  return folder;
}

}  // namespace

/// In the order in which they start. The settings come first, so that a bad file leaves nothing behind on the disk.
struct Platform::Services {
  // Members are initialised in the order of declaration, and many initialisers read members above
  // them, so moving a line can hand a service something not yet built. Destruction runs the other
  // way: the preferences and the event log outlive the services that refer to them.
  const PlatformOptions options;
  const Settings settings = Settings::Load(options.settingsFile);
  const fs::path dataDir = WritableFolder(options.dataDir.empty() ? DefaultDataDir() : options.dataDir);
  Preferences preferences{dataDir / "device.db"};
  EventLog events{dataDir / "events.jsonl"};
  // Needs the preferences and the settings, and must itself precede the cloud, the store, the
  // attribution and the ads, which take the device's id or country from it.
  const DeviceInfo device = DeviceInfo::Detect(preferences, settings);
  SocialSdk social{events};
  // The one instance shared by all that take it, so that a switch thrown through World() reaches
  // each of them.
  OutsideWorld world;
  Vibrator vibrator{events, world};
  // With both folders left empty this is "backend" under the default data folder. Devices with
  // different data folders share a back end only if backendDir names the same folder for each.
  LocalBackend backend{WritableFolder(options.backendDir.empty() ? dataDir / "backend" : options.backendDir), world};
  LocalCloud cloud{backend, preferences, device.Id};
  LocalStore store{backend, world, device.Id, device.LocaleCountry};
  AnalyticsSdk analytics{events};
  AttributionSdk attribution{events, backend, device.Id};
  AdsSdk ads{events, world, device.LocaleCountry, options.unattended};
  NotificationCenter notifications{events, preferences, options.unattended};
  ReviewService review{events, world};
  WebClient web{world, backend, options.unpacedFrames};
};

Platform::Platform(PlatformOptions options) {
  // Checked before the services are built, so that a refused second platform opens no files.
  if (s_current) throw std::logic_error("there is a platform already");
  _services = std::make_unique<Services>(std::move(options));
  AddSiteRoutes(_services->backend);
  AddGiftCodeRoutes(_services->backend, _services->settings);
  AddLocationRoutes(_services->backend, _services->settings.Location, _services->device.LocaleCountry);
  AddReportRoutes(_services->backend, _services->settings);
  // Comes last: if a service or a route throws, the destructor does not run, and a pointer set
  // earlier would be left dangling. Until this line Get() throws, even for code called from the
  // constructor.
  s_current = this;
}

// The body runs before _services is destroyed, so Get() already throws while the services shut
// down.
Platform::~Platform() { s_current = nullptr; }

Platform& Platform::Get() {
  if (!s_current) throw std::logic_error("there is no platform");
  return *s_current;
}

fs::path Platform::DefaultDataDir() {
  // A variable that is set but empty counts as unset. With only HOME=/home/player the result is
  // /home/player/.local/share/zizovaza.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "zizovaza";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/zizovaza";
  throw std::runtime_error("there is no home folder to save in: name a folder with --data-dir");
}

// A const Platform still gives out mutable services, because the constness of a unique_ptr does
// not extend to what it points to.
const fs::path& Platform::DataDir() const { return _services->dataDir; }
const Settings& Platform::GetSettings() const { return _services->settings; }
const DeviceInfo& Platform::Device() const { return _services->device; }
Preferences& Platform::Prefs() const { return _services->preferences; }
EventLog& Platform::Events() const { return _services->events; }
WebClient& Platform::Web() const { return _services->web; }
SocialSdk& Platform::Social() const { return _services->social; }
AnalyticsSdk& Platform::Analytics() const { return _services->analytics; }
AttributionSdk& Platform::Attribution() const { return _services->attribution; }
AdsSdk& Platform::Ads() const { return _services->ads; }
NotificationCenter& Platform::Notifications() const { return _services->notifications; }
ReviewService& Platform::Review() const { return _services->review; }
Vibrator& Platform::Vibration() const { return _services->vibrator; }
Cloud& Platform::GetCloud() const { return _services->cloud; }
Store& Platform::GetStore() const { return _services->store; }
OutsideWorld& Platform::World() const { return _services->world; }
LocalBackend& Platform::Backend() const { return _services->backend; }

}  // namespace zv
