#pragma once

#include "ui/animation/backend/animation_factory.h"

namespace zv {

/// The back-end that builds each effect once, as a `SequenceUIAnimation`. Every start value is read when the animation
/// is made and shown only after the effect's delay. A rotation may make whole turns.
class SequenceAnimationFactory final : public IUIAnimationFactory {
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

/// The sequence back-end for the world, where the only move is the one by `Offset`.
class SequenceWorldAnimationFactory final : public IWorldAnimationFactory {
 public:
  AnimationPtr CreateMove(Node& node, const UIEffectData& effect, bool ignoreTimeScale) const override;
  AnimationPtr CreateRotate(Node& node, const UIEffectData& effect, bool ignoreTimeScale) const override;
  AnimationPtr CreateScale(Node& node, const UIEffectData& effect, bool ignoreTimeScale) const override;
  AnimationPtr CreateShake(Node& node, const UIEffectData& effect, bool ignoreTimeScale) const override;
  AnimationPtr CreatePunch(Node& node, const UIEffectData& effect, bool ignoreTimeScale) const override;
  AnimationPtr CreateFade(Drawable* renderer, const UIEffectData& effect, bool ignoreTimeScale) const override;
  AnimationPtr CreateColor(Drawable* renderer, const UIEffectData& effect, bool ignoreTimeScale) const override;

 private:
  SequenceAnimationFactory _shared;
};

}  // namespace zv
