#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zv {

class ParticleSystem;

/// The celebration of a win: two cannons that fire over the board from the sides of a canvas.
class WinEffect final : public Component {
 public:
  /// One of its looks, at random.
  void Play();
  void Hide();

 private:
  void Build() override;

  std::vector<Ref<ParticleSystem>> _cannons;
};

}  // namespace zv
