#pragma once

#include "engine/scene/component.h"
#include "ui/intro/event_intro_content.h"

namespace zv {

class CanvasGroup;
class UIAnimationContainer;

/// One step of an intro modal, filling its node: a numbered picture on the side that it slides in from, its
/// description beside that, and an arrow on to the next step.
class StepItemUI final : public Component {
 public:
  static constexpr const char* ANIM_SLIDE_FROM_LEFT = "SlideFromLeft";
  static constexpr const char* ANIM_SLIDE_FROM_RIGHT = "SlideFromRight";

  /// Odd numbers come from the left.
  StepItemUI(EventIntroStep content, int number, bool hasArrow)
      : _content(std::move(content)), _number(number), _hasArrow(hasArrow) {}

  /// Makes it unseen.
  void SetupAnim();
  void ShowStep();

 private:
  void Build() override;
  void BuildPicture(float x, float side);
  bool MovesRight() const { return _number % 2 == 1; }

  EventIntroStep _content;
  int _number;
  bool _hasArrow;
  Ref<CanvasGroup> _canvasGroup;
  Ref<CanvasGroup> _textCanvasGroup;
  Ref<CanvasGroup> _arrowCanvasGroup;
  Ref<UIAnimationContainer> _moveAnim;
};

}  // namespace zv
