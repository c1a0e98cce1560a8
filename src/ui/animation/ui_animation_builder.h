#pragma once

#include "ui/animation/backend/animation_factory.h"
#include "ui/animation/ui_animation_data.h"

namespace zv {

/// Turns an asset, which may be null, into one animation for each effect that the UI object can show.
class UIAnimationBuilder {
 public:
  static AnimationList Build(const IUIAnimationFactory& factory, const UIAnimationData* asset, Node& node,
                             bool ignoreTimeScale);
  static AnimationList Build(const IUIAnimationFactory& factory, const UIAnimationData* asset, Node* rect,
                             CanvasGroup* group, Graphic* graphic, bool ignoreTimeScale);
};

}  // namespace zv
