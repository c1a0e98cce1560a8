#pragma once

#include "engine/scene/component.h"

namespace zv {

class Image;
struct NewElementProgress;
namespace kit {
class Progress;
}

/// The bar that fills towards the next board element, win by win. 880 by 220.
class NewElementProgressView final : public Component {
 public:
  void Play(const NewElementProgress& progress);

 private:
  void Build() override;
  void ShowShare(float share);
  void ShowUnlocked();

  Ref<kit::Progress> _slider;
  Ref<Node> _iconHolder;
  Ref<Node> _glow;
  Ref<Image> _icon;
};

}  // namespace zv
