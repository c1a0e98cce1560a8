#pragma once

#include "ui/kit/basics.h"

namespace zv::kit {

/// A track with a round-ended fill and a text over it.
class Progress final : public Component {
 public:
  float Value() const { return _value; }
  /// From 0, where no fill shows, to 1; clamped.
  void SetValue(float value);
  void SetText(std::string text) { _label->SetText(std::move(text)); }
  void SetTone(Tone tone) { _fill->SetSprite(Toned("progress", tone)); }

  Text& Label() const { return *_label; }

 private:
  void Build() override;
  void OnLayout() override { PlaceFill(); }
  void PlaceFill();

  float _value = 0;
  Ref<Image> _fill;
  Ref<Text> _label;
};

/// 640 by 72, empty.
Widget<Progress> ProgressBar(Node& parent, std::string name, Tone tone = Tone::Green);

}  // namespace zv::kit
