#include "ui/kit/progress_bar.h"

namespace zv::kit {
namespace {

constexpr Vec2 kBarSize{640, 72};
/// The track's rim, as a fraction of its height.
constexpr float kRim = 11.0f / 72;

}  // namespace

void Progress::Build() {
  Node& node = GetNode().SetSize(kBarSize);
  Picture(node, "track", "Kit/progress_track").Stretch();
  _fill = Picture(node, "fill", Toned("progress", Tone::Green)).Anchor(anchor::kLeft).SetPivot(anchor::kLeft);
  _label = kit::Label(node, "label", "", kSmall).Stretch(24, 0, 24, 2);
  PlaceFill();
}

void Progress::SetValue(float value) {
  _value = Clamp01(value);
  PlaceFill();
}

void Progress::PlaceFill() {
  const Vec2 size = GetNode().Size();
  const float rim = size.y * kRim;
  const Vec2 groove = size - 2 * rim;
  // The shortest fill is its two round ends.
  _fill->GetNode().At(rim, 0).Sized(Lerp(groove.y, groove.x, _value), groove.y).SetActive(_value > 0);
}

Widget<Progress> ProgressBar(Node& parent, std::string name, Tone tone) {
  auto& bar = parent.AddChild(std::move(name)).Add<Progress>();
  bar.SetTone(tone);
  return bar;
}

}  // namespace zv::kit
