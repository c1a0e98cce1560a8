/*
 * Turns each call into one event under a shared sink. Calls other than Init pass RequireMotor
 * first, so a refused call throws before anything is recorded.
 */
#include "platform/haptics/vibrator.h"

#include "engine/serial/serializer.h"
#include "platform/event_log.h"
#include "platform/haptics/haptic_pattern.h"
#include "platform/outside_world.h"

namespace zv {

namespace {

constexpr std::string_view kSink = "haptics";

}  // namespace

void Vibrator::RequireMotor() const {
  if (_world.IsFailing(OutsideService::Haptics)) throw ServiceError("the vibrator refused");
}

void Vibrator::Init() { _events.Record(kSink, "init"); }

void Vibrator::Vibrate(std::int64_t milliseconds) {
  RequireMotor();
  _events.Record(kSink, "vibrate", Value::Object({{"milliseconds", milliseconds}}));
}

// Shares the event name "vibrate" with the single pulse; the keys tell them apart in the log:
// "timings" and "repeat" here, "milliseconds" there.
void Vibrator::Vibrate(const std::vector<std::int64_t>& timings, int repeat) {
  RequireMotor();
  _events.Record(kSink, "vibrate",
                 Value::Object({{"timings", ToValue(timings, SerialForm::Json)}, {"repeat", repeat}}));
}

void Vibrator::Play(const HapticPattern& pattern) {
  RequireMotor();
  _events.Record(kSink, "play", ToValue(pattern, SerialForm::Json));
}

void Vibrator::Cancel() {
  RequireMotor();
  _events.Record(kSink, "cancel");
}

}  // namespace zv
