#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace zv {

/// One tab of a `TabButtonController`, with no looks of its own. It gives its node a button when that has none.
class TabButton : public Component {
 public:
  void Initialize(int index, std::function<void(int)> onClick);
  void OnClick();

  virtual void OnSelected() {}
  virtual void OnDeselected() {}

 protected:
  /// An override calls this one.
  void Build() override;

 private:
  int _index = 0;
  std::function<void(int)> _onClick;
};

}  // namespace zv
