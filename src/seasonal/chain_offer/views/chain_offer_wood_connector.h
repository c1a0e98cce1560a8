#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace zv {

class Image;

/// The plank between two cards, with an arrow that points to the later one.
class ChainOfferWoodConnector final : public Component {
 public:
  /// Lays it from the centre of one card to that of the next, given from its parent's top left corner.
  void Join(Vec2 from, Vec2 to);
  /// Destroys it at the end.
  void PlayFadeOut(float duration);

 private:
  void Build() override;

  Ref<Image> _image;
  Ref<Image> _arrow;
};

}  // namespace zv
