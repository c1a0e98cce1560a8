#pragma once

#include "ui/buttons/responsive_button.h"
#include "ui/counters/time_remain_ui.h"

namespace zv {

class Button;

/// A button with a countdown along its bottom edge. Add it to a kit button, or to any node that has a size.
class TimeButton : public ResponsiveButton {
 public:
  void SetData(DateTime timeEnd, CountdownOptions options = {}) { _timeUI->SetData(timeEnd, std::move(options)); }
  void AddListener(Action callback);
  TimeRemainUI& TimeUI() const { return *_timeUI; }

 protected:
  void Build() override;

 private:
  Ref<Button> _currentButton;
  Ref<TimeRemainUI> _timeUI;
};

}  // namespace zv
