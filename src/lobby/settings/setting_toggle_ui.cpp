/*
 * Draws an on/off switch whose knob slides between the two ends of its track. Taps and outside
 * updates share one state change, but just a tap goes on to the change handler, so code that sets
 * the switch does not hear its own update back.
 */
#include "lobby/settings/setting_toggle_ui.h"

#include "engine/tween/tweens.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr Vec2 kSize{190, 96};
// (190 - 96) / 2 = 47, so the knob rests at 47 or -47.
constexpr float kKnobTravel = (kSize.x - kSize.y) / 2;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void SettingToggleUI::Build() {
  Node& node = GetNode().SetSize(kSize);
  node.Add<Button>().OnClick.Connect(this, &SettingToggleUI::Flip);
  _track = kit::Picture(node, "track", nullptr).Stretch();
  _knob = kit::Picture(node, "knob", "Kit/knob").Stretch(0, -4, 0, -6).GetNode();
}

void SettingToggleUI::UpdateToggleState(bool on, bool animated) {
  _isOn = on;
  _track->SetSprite(Art(on ? "Kit/toggle_on" : "Kit/toggle_off"));
  // A slide still under way would fight the new one over the knob's position.
  StopTweens(*_knob);
  const Tween slide = tween::AnchoredMoveX(*_knob, on ? kKnobTravel : -kKnobTravel, kSlideSeconds).RealTime();
  if (animated) {
    AudioUtils::PlaySound(SoundEffectName::ui_button).Forget();
  } else {
    // Finishing the tween at once puts the knob at its end with no visible slide.
    slide.Complete();
  }
}

void SettingToggleUI::Flip() {
  UpdateToggleState(!_isOn, true);
  if (_onChange) _onChange(_isOn);
}

}  // namespace zv
