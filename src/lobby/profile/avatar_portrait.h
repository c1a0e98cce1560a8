#pragma once

#include "engine/scene/component.h"

namespace zv {

class AvatarFrameView;
class Image;

/// An avatar in its frame. The frame fills the node's rectangle.
class AvatarPortrait final : public Component {
 public:
  void Show(int avatarId, int frameId);
  /// With the player's saved avatar and frame.
  void ShowPlayer();
  void SetAvatar(int avatarId);
  void SetFrame(int frameId);

 private:
  void Build() override;

  Ref<Image> _avatarImage;
  Ref<AvatarFrameView> _frameView;
};

}  // namespace zv
