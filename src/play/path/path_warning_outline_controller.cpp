/*
 * Pulses the opacity of a red line and switches a counter's warning colour with it. Initialize
 * must supply the line, and Bind the counter, before a warning can show on them. A flag lets only
 * the first of repeated calls start or stop the endless tween.
 */
#include "play/path/path_warning_outline_controller.h"

#include "engine/render/line_renderer.h"
#include "engine/tween/tweens.h"
#include "play/path/path_counter_display.h"

namespace zv {
namespace {

constexpr std::string_view kWarningRed = "#E72F2F";

Color ParseWarningRed() { return Color::Parse(kWarningRed).value_or(Color{1, 0, 0, 1}); }

}  // namespace

void PathWarningOutlineController::Initialize(LineRenderer& line) {
  _lr = line;
  _warningRed = ParseWarningRed();
  SetOpacity(0);
}

void PathWarningOutlineController::Bind(const ZizoVazaPathController* /*pathController*/,
                                        ZizoVazaPathCounterDisplay* counter) {
  _counter = Ref(counter);
}

void PathWarningOutlineController::TriggerWarning() {
  _warningRed = ParseWarningRed();
  if (std::exchange(_isWarning, true)) return;
  if (_counter) _counter->SetWarningColor(true);
  StopTweens(*this);
  tween::Value(*this, 0.0f, MaxOpacity, time, [this](float opacity) { SetOpacity(opacity); })
      .Eased(Ease::InOutSine)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

void PathWarningOutlineController::StopWarning() {
  if (!std::exchange(_isWarning, false)) return;
  // The tween has to end first, or its next update would make the line visible again.
  StopTweens(*this);
  SetOpacity(0);
  if (_counter) _counter->SetWarningColor(false);
}

void PathWarningOutlineController::OnDisable() { StopTweens(*this); }

void PathWarningOutlineController::SetOpacity(float opacity) {
  // The colour is written whole, so a newly parsed red shows from the next opacity change.
  if (_lr) _lr->SetColor(_warningRed.WithAlpha(opacity));
}

}  // namespace zv
