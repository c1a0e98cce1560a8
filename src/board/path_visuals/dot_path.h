#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zv {

class SpriteRenderer;
struct Sprite;

/// One pooled speck of decoration on the road.
class DotPath final : public Component {
 public:
  /// Shows one of `sprites` there, at a random size.
  void Initialize(Vec3 localPosition);

  std::vector<const Sprite*> sprites;
  float minScale = 0.8f;
  float maxScale = 1.2f;

 private:
  void Build() override;

  Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace zv
