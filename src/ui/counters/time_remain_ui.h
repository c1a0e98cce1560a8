#pragma once

#include <functional>
#include <string>

#include "core/time/update_modules.h"
#include "engine/scene/component.h"
#include "engine/values/date_time.h"

namespace zv {

class Text;

struct CountdownOptions {
  /// Runs once when the time is up, if the label is active then.
  Action onFinish;
  /// "2d5h" rather than a count of hours.
  bool showDay = true;
  /// "5h3m" rather than "05:03:00".
  bool showTimeEvent = false;
  /// Goes before the time.
  std::string title;
};

/// A countdown, rewritten every second. When the time is up, or already was, the label keeps its last text.
///
///     _timer = panel.AddChild("timer").At(0, 400).Add<TimeRemainUI>();
///     _timer->SetData([] { return Event().GetTimeRemaining(); }, {.onFinish = Bind(this, &Modal::Close)});
class TimeRemainUI final : public Component, public IUpdateRealTime {
 public:
  /// Makes its node a timer pill, 280 by 72.
  TimeRemainUI() = default;
  /// Writes to a label of the owner's.
  explicit TimeRemainUI(Ref<Text> label) : _timeRemain(std::move(label)) {}

  void SetData(DateTime timeEnd, CountdownOptions options = {});
  void SetData(std::function<TimeSpan()> timeRemainFunc, CountdownOptions options = {});
  /// Counts down to another end, with the same options.
  void StartCountTime(DateTime endTime);
  /// Stops without finishing.
  void ResetData();
  void UpdateRealTime(float deltaTime) override;

  Text& Label() const { return *_timeRemain; }

 private:
  void Build() override;
  void OnCreate() override;
  void Begin();
  TimeSpan Remaining() const;
  void Write(TimeSpan remaining);

  Ref<Text> _timeRemain;
  DateTime _timeEnd;
  std::function<TimeSpan()> _timeRemainFunc;
  CountdownOptions _options;
  bool _haveData = false;
};

}  // namespace zv
