#pragma once

#include <filesystem>
#include <memory>

namespace zv {

class AdsSdk;
class AnalyticsSdk;
class AttributionSdk;
class Cloud;
class EventLog;
class LocalBackend;
class NotificationCenter;
class OutsideWorld;
class Preferences;
class ReviewService;
class SocialSdk;
class Store;
class Vibrator;
class WebClient;
struct DeviceInfo;
struct Settings;

struct PlatformOptions {
  /// This device's folder. Empty: the user's own, see `Platform::DefaultDataDir`.
  std::filesystem::path dataDir;
  /// The local back end's folder, which two devices may share. Empty: "backend" in the data folder.
  std::filesystem::path backendDir;
  /// Overrides for the packaged settings. Empty: none.
  std::filesystem::path settingsFile;
  /// For programs that run frames as fast as they can: a frame then gives a real server a frame's worth of real time,
  /// so that time-outs counted in frames stay fair.
  bool unpacedFrames = false;
  /// For tests that are about something else: the stand-ins never get in the way. There are no banners and no
  /// interstitials, a rewarded ad pays without showing, and notifications are allowed from the start.
  bool unattended = false;
};

/// Owns everything through which the game meets the world outside. There is one at a time; make it before the game
/// starts and let it go after the game has ended.
class Platform {
 public:
  /// Throws `std::runtime_error` with one line for the user when a folder or the settings cannot be used.
  explicit Platform(PlatformOptions options);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  ~Platform();

  /// Throws `std::logic_error` when there is none.
  static Platform& Get();
  static std::filesystem::path DefaultDataDir();

  const std::filesystem::path& DataDir() const;
  const Settings& GetSettings() const;
  const DeviceInfo& Device() const;
  Preferences& Prefs() const;
  EventLog& Events() const;
  WebClient& Web() const;
  SocialSdk& Social() const;
  AnalyticsSdk& Analytics() const;
  AttributionSdk& Attribution() const;
  AdsSdk& Ads() const;
  NotificationCenter& Notifications() const;
  ReviewService& Review() const;
  Vibrator& Vibration() const;
  Cloud& GetCloud() const;
  Store& GetStore() const;
  OutsideWorld& World() const;
  LocalBackend& Backend() const;

 private:
  struct Services;
  std::unique_ptr<Services> _services;
};

}  // namespace zv
