#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace zv {

/// Returns its node to a pool some seconds of game time after each activation.
class AutoHide final : public Component {
 public:
  explicit AutoHide(std::string key, float delay = 0.5f) : poolKey(std::move(key)), hideDelay(delay) {}

  std::string poolKey;
  float hideDelay;

 private:
  void OnEnable() override;
  Routine HideLater();
};

}  // namespace zv
