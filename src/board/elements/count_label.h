#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

class Text;

/// The number on an element, on its round plate.
class CountLabel final : public Component {
 public:
  /// A new child of `parent`. The digits draw at `order` + 1.
  static CountLabel& AddTo(Node& parent, int order, float scale = 1);

  CountLabel(int order, float scale) : _order(order), _scale(scale) {}

  /// Upright, and at rest.
  void Show();
  void Hide();
  int Count() const { return _count; }
  void SetCount(int count);
  /// Shows the count with a pulse.
  void TickCount(int count);
  void StopPulse();

 private:
  void Build() override;

  int _order;
  float _scale;
  int _count = 0;
  Ref<Node> _plate;
  Ref<Text> _text;
  Tween _pulse;
};

}  // namespace zv
