#pragma once

#include <string_view>

#include "core/types/ad_type.h"
#include "core/types/tutorial_type.h"
#include "engine/base/process_state.h"

namespace zv {

class AppsFlyerListener;
struct AdInfo;
struct StoreProduct;
struct ThirdPartyConfig;

/// Starts the attribution service and sends its events. None of them throws, and in developer mode only purchases
/// are reported.
class AppsFlyerService {
 public:
  static AppsFlyerService& Instance();

  /// The real seconds since the start of the app at which `Initialize` ran.
  static inline const Owned<double> InitTime{0.0};

  void Initialize(const ThirdPartyConfig& config, AppsFlyerListener& listener);
  bool IsInitialize() const { return _isInitialized; }
  /// Has `Initialize` send the first-open event.
  void CallFirstOpenAfterInit() { _callFirstOpen = true; }

  static void LogEvent(std::string_view eventName);
  static void LogEventFirstOpen();
  static void LogEventDailyOpen();
  static void LogInter1ResumeGameplay();
  static void LogInter2ResumeGameplay();
  static void LogCompleteTutorial(TutorialType featureType);
  static void LogWinLevelUnlockHome();
  /// Starts the purchase report, which gates nothing. `transactionId` is the store's.
  static void LogEventPurchase(const StoreProduct& product, std::string_view transactionId, std::string_view orderId);
  /// An ad has paid revenue.
  static void LogEventAdComplete(AdType adType, const AdInfo& adInfo);

 private:
  bool _isInitialized = false;
  bool _callFirstOpen = false;
};

}  // namespace zv
