#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "ui/animation/ui_animation.h"
#include "ui/animation/ui_animation_data.h"

namespace zv {

class Image;
class Text;

ZV_ENUM(ANIMATIONSOURCE, FromData, Custom);
ZV_ENUM(CONTINUOSEFFECT, FillText, ChangeOpacity);

/// Names the object to animate, for a factory that is given no target.
struct IUISetData {
  Ref<Node> UIObj;
  float Delay = 0;
  float TimePlay = 0;
};

/// A component, seen through an interface that it may implement.
template <class T>
struct InterfaceReference {
  Ref<Component> target;

  T* Value() const { return target.As<T>(); }
  Node* Holder() const { return target ? &target->GetNode() : nullptr; }
};

// Records for describing a view's animations.

struct UIAnimationRawData : IUISetData {
  ANIMATIONSOURCE animationSource = ANIMATIONSOURCE::FromData;
  AnimationAsset UIAnimationData;
  InterfaceReference<IUIAnimation> CustomUIAnimationData;
};

struct UIAnimationRawDatas {
  std::vector<UIAnimationRawData> Animations;
};

struct UIAnimationRuntimeData {
  float TimePlay = 0;
  float Delay = 0;
  AnimationList Animation;
};

struct UIContinousEffectdata {
  CONTINUOSEFFECT type = CONTINUOSEFFECT::FillText;
  std::string Text;
  Ref<zv::Text> TextComponent;
  Ref<zv::Image> Image;
  float Opacity = 0;
};

}  // namespace zv
