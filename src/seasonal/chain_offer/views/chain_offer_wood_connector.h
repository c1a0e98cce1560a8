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
  /// A level plank stops short at an end where the chain turns, to meet the upright one.
  void Join(Vec2 from, Vec2 to, bool turnsAtStart, bool turnsAtEnd);
  /// Destroys it at the end.
  void PlayFadeOut(float duration);

 private:
  void Build() override;

  Ref<Image> _image;
  Ref<Image> _arrow;
};

}  // namespace zv
