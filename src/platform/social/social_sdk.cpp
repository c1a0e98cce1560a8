/*
 * Writes each call to the event log under one sink; Init also starts a coroutine that raises the
 * initialized flag after a frame and then calls back.
 */
#include "platform/social/social_sdk.h"

#include "engine/serial/serializer.h"
#include "platform/event_log.h"

namespace zv {

namespace {

constexpr std::string_view kSink = "social";

}  // namespace

void SocialSdk::Init(Action onInitComplete) {
  _events.Record(kSink, "init");
  FinishInit(std::move(onInitComplete)).Forget();
}

Task<> SocialSdk::FinishInit(Action onInitComplete) {
  co_await NextFrame();
  // Raised before the callback, so that a callback asking IsInitialized already gets true.
  _isInitialized = true;
  if (onInitComplete) onInitComplete();
}

void SocialSdk::ActivateApp() { _events.Record(kSink, "activate_app"); }

void SocialSdk::SetAdvertiserIdCollectionEnabled(bool enabled) {
  _events.Record(kSink, "advertiser_id_collection", Value::Object({{"enabled", enabled}}));
}

void SocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options) {
  _events.Record(kSink, "data_processing_options", Value::Object({{"options", ToValue(options)}}));
}

}  // namespace zv
