#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace zv {

class Image;

/// The sliding switch of a setting. 190 by 96.
class SettingToggleUI final : public Component {
 public:
  /// Animated, it clicks too. The handler hears only of taps.
  void UpdateToggleState(bool on, bool animated);
  void SetOnChangeValue(std::function<void(bool)> handler) { _onChange = std::move(handler); }

 private:
  void Build() override;
  void Flip();

  Ref<Image> _track;
  Ref<Node> _knob;
  bool _isOn = false;
  std::function<void(bool)> _onChange;
};

}  // namespace zv
