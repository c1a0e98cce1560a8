/*
 * Shows a number on a plate and pulses the plate when the number ticks. The scale given at
 * creation sits on the plate, so `Show` can reset the node to 1 without losing it.
 */
#include "board/elements/count_label.h"

#include "board/elements/element_parts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace zv {

namespace {

constexpr TextStyle kDigits{.size = 1.75f, .color = Color::Rgb(0x4A2A17)};
constexpr Vec2 kDigitsRoom{1.9f, 0};
constexpr float kPulseScale = 1.35f;
constexpr float kPulseUpSeconds = 0.1f;
constexpr float kPulseDownSeconds = 0.22f;

}  // namespace

CountLabel& CountLabel::AddTo(Node& parent, int order, float scale) {
  return parent.AddChild("count").Add<CountLabel>(order, scale);
}

void CountLabel::Build() {
  _plate = AddSpritePart(GetNode(), "plate", "Board/count_plate", _order).GetNode().SetLocalScale(_scale);
  _text = _plate->AddChild("digits").SetSize(kDigitsRoom).Add<Text>("", kDigits);
  _text->SetSortingOrder(_order + 1);
}

void CountLabel::Show() {
  StopPulse();
  GetNode().SetLocalScale(1).SetRotation(0).SetActive(true);
}

void CountLabel::Hide() { GetNode().SetActive(false); }

void CountLabel::SetCount(int count) {
  _count = count;
  _text->SetText(std::to_string(count));
}

void CountLabel::TickCount(int count) {
  SetCount(count);
  // A tick during a pulse starts from rest again: at scale 1 the plate grows to 1.35 in 0.1 s and
  // settles back in 0.22 s.
  StopPulse();
  _pulse = Sequence(*this)
               .Append(tween::Scale(*_plate, _scale * kPulseScale, kPulseUpSeconds))
               .Append(tween::Scale(*_plate, _scale, kPulseDownSeconds).Eased(Ease::OutBack));
}

void CountLabel::StopPulse() {
  _pulse.Stop();
  // A pulse stopped midway would otherwise leave the plate enlarged.
  _plate->SetLocalScale(_scale);
}

}  // namespace zv
