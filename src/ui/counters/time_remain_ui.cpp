/*
 * Counts down to a fixed end or by a function that returns the time left, and writes the result to
 * a label. Both SetData forms and StartCountTime go through Begin, which writes at once;
 * UpdateRealTime then rewrites until nothing is left, clears the state and runs onFinish.
 */
#include "ui/counters/time_remain_ui.h"

#include "core/time/time_extension.h"
#include "core/time/time_service.h"
#include "core/time/time_update_service.h"
#include "ui/kit/kit.h"

namespace zv {

void TimeRemainUI::Build() {
  // A label handed to the constructor is kept, and the node gets neither a pill nor a new size.
  if (_timeRemain) return;
  const auto pill = kit::TimerPill(GetNode(), "pill");
  GetNode().SetSize(pill.GetNode().Size());
  _timeRemain = pill.Stretch()->label;
}

void TimeRemainUI::OnCreate() { TimeUpdateService::RegisterUpdateRealTime(this); }

void TimeRemainUI::SetData(DateTime timeEnd, CountdownOptions options) {
  _options = std::move(options);
  StartCountTime(timeEnd);
}

void TimeRemainUI::SetData(std::function<TimeSpan()> timeRemainFunc, CountdownOptions options) {
  _options = std::move(options);
  _timeEnd = {};
  _timeRemainFunc = std::move(timeRemainFunc);
  Begin();
}

void TimeRemainUI::StartCountTime(DateTime endTime) {
  _timeEnd = endTime;
  // Remaining prefers the function, so an old one must be cleared for the new end to count.
  _timeRemainFunc = {};
  Begin();
}

void TimeRemainUI::ResetData() {
  // Title and format flags survive, so a later StartCountTime looks the same but has no onFinish.
  _haveData = false;
  _options.onFinish = {};
  _timeRemainFunc = {};
}

void TimeRemainUI::UpdateRealTime(float) {
  if (!_haveData) return;
  if (const TimeSpan remaining = Remaining(); remaining > TimeSpan()) return Write(remaining);

  // Reset first, so that a countdown which the callback starts keeps running.
  const Action onFinish = std::move(_options.onFinish);
  ResetData();
  // With the label inactive at this moment the callback is dropped, not postponed, as ResetData
  // has already cleared it.
  if (onFinish && GetNode().IsActiveInHierarchy()) onFinish();
}

void TimeRemainUI::Begin() {
  const TimeSpan remaining = Remaining();
  // An end that has already passed leaves the countdown idle, so onFinish does not run for it.
  _haveData = remaining > TimeSpan();
  if (_haveData) Write(remaining);
}

TimeSpan TimeRemainUI::Remaining() const {
  return _timeRemainFunc ? _timeRemainFunc() : _timeEnd - TimeService::CurrentTime();
}

void TimeRemainUI::Write(TimeSpan remaining) {
  _timeRemain->SetText(_options.title + (_options.showTimeEvent
                                             ? TimeExtension::ToStringForDisplayText(remaining, _options.showDay, true)
                                             : TimeExtension::ToStringForDisplay(remaining, _options.showDay)));
}

}  // namespace zv
