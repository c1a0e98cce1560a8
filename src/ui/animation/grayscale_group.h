#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Turns its node's whole subtree grey, rigs and later children included.
class GrayscaleGroup final : public Component {
 public:
  bool IsGrayscale() const { return _isGrayscale; }
  void SetGrayscale(bool active);
  void ActiveGrayscale() { SetGrayscale(true); }
  void DeactiveGrayscale() { SetGrayscale(false); }
  void ToggleGrayscale() { SetGrayscale(!_isGrayscale); }

 private:
  bool _isGrayscale = false;
};

}  // namespace zv
