#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace zv {

class LineRenderer;
class ZizoVazaPathController;
class ZizoVazaPathCounterDisplay;

/// The red outline that pulses along a nearly full path. It switches the counter's warning look along with its own.
class PathWarningOutlineController final : public Component {
 public:
  /// Takes the line over and makes it invisible.
  void Initialize(LineRenderer& line);
  /// Keeps the counter, which may be null. The path is not read: the gameplay manager says when to pulse.
  void Bind(const ZizoVazaPathController* pathController, ZizoVazaPathCounterDisplay* counter);
  LineRenderer* LR() const { return _lr.Get(); }

  /// Both do nothing the second time.
  void TriggerWarning();
  void StopWarning();

  float MaxOpacity = 1;
  /// Of one fade, in seconds.
  float time = 0.7f;

 private:
  void OnDisable() override;
  void SetOpacity(float opacity);

  Ref<LineRenderer> _lr;
  Ref<ZizoVazaPathCounterDisplay> _counter;
  bool _isWarning = false;
  Color _warningRed{1, 0, 0, 1};
};

}  // namespace zv
