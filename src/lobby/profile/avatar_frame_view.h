#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace zv {

class Image;

/// Draws a profile frame over its node's rectangle.
class AvatarFrameView final : public Component {
 public:
  static constexpr Color LOCKED_COLOR{0.4f, 0.4f, 0.4f, 1};
  /// How much larger than its avatar a frame is.
  static constexpr float kSizeOverAvatar = 304.0f / 256;

  /// An id without a picture draws nothing.
  void SetFrame(int frameId, bool locked);

  /// Draws premium frames as plain pictures, without their glitter.
  bool staticPremium = false;

 private:
  void Build() override;

  Ref<Image> _frameImage;
  Ref<Node> _premiumFrame;
};

}  // namespace zv
