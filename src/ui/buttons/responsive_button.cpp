#include "ui/buttons/responsive_button.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/audio/audio_utils.h"
#include "ui/haptics/vibration_helper.h"

namespace zv {
namespace {

constexpr float kReturnSeconds = 0.1f;

}  // namespace

void ResponsiveButton::OnPointerDown(const PointerEvent&) {
  // The press is felt even on a control that cannot be used: the click is the control's, the feel is not.
  Node& node = GetNode();
  AudioUtils::PlaySound(SoundEffectName::ui_button).Forget();
  _pointerDown = true;
  // The owner may have scaled the button since it was made; a scale in the middle of an animation does not count.
  if (!IsTweening(node)) _restingScale = node.LocalScale();
  _tween.Stop();
  _tween = tween::Scale(node, _restingScale * pressedScale, scaleDownDuration).RealTime();
}

void ResponsiveButton::OnPointerUp(const PointerEvent&) {
  if (!std::exchange(_pointerDown, false)) return;
  VibrationHelper::Vibrate(VibrationType::UI);
  _tween.Stop();
  _tween =
      tween::PunchScale(GetNode().SetLocalScale(_restingScale), punchScale, punchDuration, punchVibrato).RealTime();
}

void ResponsiveButton::OnPointerExit(const PointerEvent&) {
  if (!std::exchange(_pointerDown, false)) return;
  _tween.Stop();
  _tween = tween::Scale(GetNode(), _restingScale, kReturnSeconds).RealTime();
}

void ResponsiveButton::OnDisable() {
  // A button that is hidden under the finger never hears of the release.
  if (!std::exchange(_pointerDown, false)) return;
  _tween.Stop();
  GetNode().SetLocalScale(_restingScale);
}

void ResponsiveButton::CloneTo(Node& node) const { node.GetOrAdd<ResponsiveButton>(); }

}  // namespace zv
