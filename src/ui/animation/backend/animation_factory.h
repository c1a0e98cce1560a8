#pragma once

#include "ui/animation/ui_animation.h"
#include "ui/animation/ui_effect_data.h"

namespace zv {

class CanvasGroup;
class Drawable;
class Graphic;
class Node;
struct IUISetData;

/// Turns one effect into an animation of a UI object, and starts nothing. A target that is null is taken from the set
/// data's object; without either the result is null, or for a colour an empty animation.
class IUIAnimationFactory {
 public:
  virtual ~IUIAnimationFactory() = default;

  virtual AnimationPtr CreateMove(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                  bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreateRotate(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                    bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreateScale(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                   bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreateShake(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                   bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreatePunch(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                   bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreateFade(CanvasGroup* group, const UIEffectData& effect, const IUISetData* setData,
                                  bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreateColor(Graphic* graphic, const UIEffectData& effect, const IUISetData* setData,
                                   bool ignoreTimeScale) const = 0;
};

/// The same for an object in the world. Without a renderer the result is an empty animation.
class IWorldAnimationFactory {
 public:
  virtual ~IWorldAnimationFactory() = default;

  virtual AnimationPtr CreateMove(Node& node, const UIEffectData& effect, bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreateRotate(Node& node, const UIEffectData& effect, bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreateScale(Node& node, const UIEffectData& effect, bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreateShake(Node& node, const UIEffectData& effect, bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreatePunch(Node& node, const UIEffectData& effect, bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreateFade(Drawable* renderer, const UIEffectData& effect, bool ignoreTimeScale) const = 0;
  virtual AnimationPtr CreateColor(Drawable* renderer, const UIEffectData& effect, bool ignoreTimeScale) const = 0;
};

}  // namespace zv
