// The events of buttons, popups, notifications, consent and attribution.

#include "analytics/analytics_event.h"
#include "analytics/firebase_tracker.h"
#include "core/log/log_helper.h"

namespace zv {

// Sends no `detail` parameter at all, rather than an empty one.
void FirebaseTracker::LogButtonClick(std::string_view category, std::string_view name) {
  LogHelper::LogWarningFormat("LogButtonClick category: {}, name: {}", category, name);
  AnalyticsEvent("button_click", {{"category", category}, {"name", name}}).Queue();
}

// Uses the event name of the shorter overload, so both count together as `button_click`. An empty
// `detail` is still added.
void FirebaseTracker::LogButtonClick(std::string_view category, std::string_view name, std::string_view detail) {
  LogHelper::LogWarningFormat("LogButtonClick category: {}, name: {}, detail: {}", category, name, detail);
  AnalyticsEvent("button_click", {{"category", category}, {"name", name}, {"detail", detail}}).Queue();
}

void FirebaseTracker::LogPopupShow(std::string_view levelTracking, std::string_view popupName,
                                   std::optional<std::string_view> source) {
  // The log shows a missing source as empty text, so it can't tell the two apart; the parameters
  // of the event can.
  LogHelper::LogWarningFormat("LogPopupShow level: {}, popup: {}, source: {}", levelTracking, popupName,
                              source.value_or(""));
  AnalyticsEvent event("popup_show", {{"level", levelTracking}, {"popup_name", popupName}});
  // Only a missing source is left out; an empty one still goes in. The test has to come first, as
  // dereferencing an empty `optional` is undefined.
  if (source) event.Add({{"source", *source}});
  event.Queue();
}

void FirebaseTracker::LogPopupInteract(std::string_view levelTracking, std::string_view popupName,
                                       std::string_view action) {
  LogHelper::LogWarningFormat("LogPopupInteract level: {}, popup: {}, action: {}", levelTracking, popupName, action);
  AnalyticsEvent("popup_interact", {{"level", levelTracking}, {"popup_name", popupName}, {"action", action}}).Queue();
}

// Reported as `noti_sent`; the `noti_id` key is shared with `noti_open`, so the two can be
// matched.
void FirebaseTracker::LogLocalNotifyShow(int notifyId) { AnalyticsEvent("noti_sent", {{"noti_id", notifyId}}).Queue(); }

void FirebaseTracker::LogLocalNotifyOpen(int notifyId) { AnalyticsEvent("noti_open", {{"noti_id", notifyId}}).Queue(); }

// `ConsentTracker::OnInitStart` calls this on a first open only, with `true`.
void FirebaseTracker::LogConsentInitStart(bool isFirstOpen) {
  AnalyticsEvent("consent_init_start", {{"is_first_open", isFirstOpen}}).Queue();
}

// From `ConsentTracker` the wait comes out of `MillisecondsSince`, so a very long one arrives
// capped at the largest `int`.
void FirebaseTracker::LogConsentFlow(std::string_view geo, int waitMs, std::string_view attStatus, bool isFirstOpen) {
  AnalyticsEvent("consent_flow",
                 {{"geo", geo}, {"wait_ms", waitMs}, {"att_status", attStatus}, {"is_first_open", isFirstOpen}})
      .Queue();
}

// `source` and `afStatus` are both text and stand side by side, so a swap compiles unnoticed.
void FirebaseTracker::LogAfConversionData(std::string_view source, std::string_view afStatus, int durationMs,
                                          bool isCampaignApplied) {
  AnalyticsEvent("af_conversion_data", {{"source", source},
                                        {"af_status", afStatus},
                                        {"duration_ms", durationMs},
                                        {"campaign_applied", isCampaignApplied}})
      .Queue();
}

}  // namespace zv
