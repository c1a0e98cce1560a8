#pragma once

#include <string>

#include "ui/kit/progress_bar.h"

namespace zv {

/// A progress bar with a label, filling its node. 640 by 72.
class ProcessUIWithText final : public Component {
 public:
  explicit ProcessUIWithText(kit::Tone tone = kit::Tone::Green) : _tone(tone) {}

  /// Values run from 0 to 1.
  void SetValue(float value, std::string processText);
  void SetValuePercent(float value);
  kit::Progress& Bar() const { return *_bar; }

 private:
  void Build() override;

  kit::Tone _tone;
  Ref<kit::Progress> _bar;
};

}  // namespace zv
