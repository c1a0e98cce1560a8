#pragma once

#include "ui/animation/backend/animation_factory.h"

namespace zv {

/// The back-end that builds an effect afresh for each play, as a `ValueTweenUIAnimation`. The start value shows at
/// once, before the effect's delay. A rotation takes the shortest way; shakes and punches have one fixed shape.
class ValueTweenAnimationFactory final : public IUIAnimationFactory {
 public:
  AnimationPtr CreateMove(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                          bool ignoreTimeScale) const override;
  AnimationPtr CreateRotate(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                            bool ignoreTimeScale) const override;
  AnimationPtr CreateScale(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                           bool ignoreTimeScale) const override;
  AnimationPtr CreateShake(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                           bool ignoreTimeScale) const override;
  AnimationPtr CreatePunch(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                           bool ignoreTimeScale) const override;
  AnimationPtr CreateFade(CanvasGroup* group, const UIEffectData& effect, const IUISetData* setData,
                          bool ignoreTimeScale) const override;
  AnimationPtr CreateColor(Graphic* graphic, const UIEffectData& effect, const IUISetData* setData,
                           bool ignoreTimeScale) const override;
};

}  // namespace zv
