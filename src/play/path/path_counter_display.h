#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "play/containers/touch_target.h"

namespace zv {

class SpriteRenderer;
class Text;
class TweenAnimationBase;
class ZizoVazaPathController;
struct Sprite;

/// The sign beside the path that reads "7/12". Once that is unlocked, a press on it offers extra capacity.
class ZizoVazaPathCounterDisplay final : public Component, public ITouchTarget {
 public:
  /// The sign's background.
  void Setmodel(const Sprite* sprite);
  void Bind(ZizoVazaPathController* path);
  /// Also runs by itself at the end of each frame.
  void Refresh();
  /// Where the sign is drawn.
  Rect WorldBounds() const;
  /// Turns the numbers red and, if the sign can be pressed, bounces it.
  void SetWarningColor(bool isWarning);
  Task<> PlayBounceLose();

  void OnTouchDown(Vec2 worldPos, TouchContext context) override;
  void OnTouchUp(Vec2 /*worldPos*/) override {}

  /// Keeps the numbers as they are, while extra capacity flies to the sign.
  bool FreezeUpdate = false;

 private:
  void Build() override;
  void OnLateUpdate() override { Refresh(); }
  void SetBouncing(bool bouncing);

  Ref<Text> _label;
  Ref<SpriteRenderer> _model;
  Ref<Node> _plusObj;
  Ref<TweenAnimationBase> _warningBounce;
  Ref<ZizoVazaPathController> _path;
  Tween _loseBounce;
  bool _isTapUnlocked = false;
  bool _isBouncing = false;
  int _lastCount = -1;
  int _lastCap = -1;
};

}  // namespace zv
