#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

class Text;
class TweenCUIAnimation;
struct Sprite;

/// An amount that a win has earned. A multiplied one starts at its base and counts up behind a badge. 400 by 130.
class WinRewardMultiplierView final : public Component {
 public:
  explicit WinRewardMultiplierView(const Sprite* icon) : _icon(icon) {}

  /// Shows the base amount, with the badge still to come.
  void Show(int finalAmount, int multiplier, Color outline);
  /// Counts up, until `Stop` or `Complete`.
  void Play();
  void Complete();
  void Stop();
  void SetValue(int amount);

 private:
  void Build() override;
  Routine CountUp();

  const Sprite* _icon;
  int _finalAmount = 0;
  int _multiplier = 1;
  Ref<Text> _valueTxt;
  Ref<Text> _multiplierTxt;
  Ref<TweenCUIAnimation> _punchAnim;
  Ref<TweenCUIAnimation> _badgeAnim;
  Tween _countTween;
};

}  // namespace zv
