#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace zv {

class Image;
struct Sprite;

/// Draws a profile frame over its node's rectangle.
class AvatarFrameView final : public Component {
 public:
  static constexpr Color LOCKED_COLOR{0.4f, 0.4f, 0.4f, 1};
  /// How wide a frame is drawn, which is what the view's rectangle stands for.
  static constexpr float kFrameSide = 304;
  /// How much larger than its avatar a frame is.
  static constexpr float kSizeOverAvatar = kFrameSide / 256;

  /// An id without a picture draws nothing.
  void SetFrame(int frameId, bool locked);
  /// Shows `sprite` on `image` at the size it was drawn, measured against a frame of `kFrameSide` that fills the
  /// parent's rectangle, so a picture drawn larger reaches beyond the rectangle. Null disables the image.
  static void ShowAtNativeSize(Image& image, const Sprite* sprite);

  /// Draws premium frames as plain pictures, without their glitter.
  bool staticPremium = false;

 private:
  void Build() override;

  Ref<Image> _frameImage;
  Ref<Node> _premiumFrame;
};

}  // namespace zv
