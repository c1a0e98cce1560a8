#include "platform/haptics/vibrator.h"

#include "platform/event_log.h"

namespace zv {

namespace {

constexpr std::string_view kSink = "haptics";

}  // namespace

void Vibrator::Init() { _events.Record(kSink, "init"); }

void Vibrator::Vibrate(std::int64_t milliseconds) {
  _events.Record(kSink, "vibrate", Value::Object({{"milliseconds", milliseconds}}));
}

void Vibrator::Cancel() { _events.Record(kSink, "cancel"); }

}  // namespace zv
