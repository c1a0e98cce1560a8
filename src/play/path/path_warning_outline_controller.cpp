#include "play/path/path_warning_outline_controller.h"

#include "engine/render/line_renderer.h"
#include "engine/tween/tweens.h"
#include "play/path/path_counter_display.h"

namespace zv {
namespace {

constexpr Color kWarningRed = Color::Rgb(0xE72F2F);

}  // namespace

void PathWarningOutlineController::Initialize(LineRenderer& line) {
  _lr = line;
  SetOpacity(0);
}

void PathWarningOutlineController::Bind(ZizoVazaPathCounterDisplay* counter) { _counter = counter; }

void PathWarningOutlineController::TriggerWarning() {
  if (std::exchange(_isWarning, true)) return;
  if (_counter) _counter->SetWarningColor(true);
  tween::Value(*this, 0.0f, MaxOpacity, time, [this](float opacity) { SetOpacity(opacity); })
      .Eased(Ease::InOutSine)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

void PathWarningOutlineController::StopWarning() {
  if (!std::exchange(_isWarning, false)) return;
  StopTweens(*this);
  SetOpacity(0);
  if (_counter) _counter->SetWarningColor(false);
}

void PathWarningOutlineController::OnDisable() { StopTweens(*this); }

void PathWarningOutlineController::SetOpacity(float opacity) {
  if (_lr) _lr->SetColor(kWarningRed.WithAlpha(opacity));
}

}  // namespace zv
