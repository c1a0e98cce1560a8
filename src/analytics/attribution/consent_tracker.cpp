/*
 * Times the consent step between its two calls and reports it through `FirebaseTracker`:
 * `OnInitStart` stores the start time that `OnInitialized` later measures against, so it has to
 * run first.
 */
#include "analytics/attribution/consent_tracker.h"

#include "analytics/attribution/reporting.h"
#include "analytics/firebase_tracker.h"
#include "engine/base/process_state.h"
#include "engine/values/text.h"
#include "platform/ads/ads_sdk_configuration.h"

namespace zv {
namespace {

const Owned<double> s_initStartTime{0.0};

}  // namespace

void ConsentTracker::OnInitStart(bool isFirstOpen) {
  s_initStartTime = Time::Now(TimeMode::Real);
  if (isFirstOpen) FirebaseTracker::LogConsentInitStart(true);
}

void ConsentTracker::OnInitialized(const AdsSdkConfiguration* config, bool isFirstOpen) {
  if (!config) return;
  const std::string geo = ToLower(NameOf(config->consentGeography));
  FirebaseTracker::SetConsentUserProperties(geo, ATT_NOT_APPLICABLE);
  // Without an earlier `OnInitStart` the wait counts from time 0.
  if (isFirstOpen) FirebaseTracker::LogConsentFlow(geo, MillisecondsSince(s_initStartTime), ATT_NOT_APPLICABLE, true);
}

}  // namespace zv
