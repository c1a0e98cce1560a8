#pragma once

#include "engine/scene/component.h"

namespace zv {

class Image;

/// The frame of a row's avatar. It makes no nodes as the frame changes, since rows are refilled while they scroll.
class LeaderboardAvatarFrame final : public Component {
 public:
  void SetFrame(int frameId);

 private:
  void Build() override;

  Ref<Image> _frameImage;
  Ref<Node> _shinyEffect;
};

}  // namespace zv
