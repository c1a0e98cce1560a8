#include "platform/ads/ads_sdk.h"

#include "engine/serial/serializer.h"
#include "platform/event_log.h"

namespace zv {

AdsSdk::AdsSdk(EventLog& events, std::string countryCode)
    : _events(events), _configuration{.countryCode = std::move(countryCode)} {}

void AdsSdk::TrackEvent(std::string_view name, const AdEventParams& params) {
  _events.Record("ads", name, ToValue(params));
}

}  // namespace zv
