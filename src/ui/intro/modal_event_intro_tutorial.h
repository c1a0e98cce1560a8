#pragma once

#include <vector>

#include "engine/navigation/view.h"
#include "ui/intro/event_intro_content.h"

namespace zv {

class CanvasGroup;
class StepItemUI;
class Text;

/// Explains a feature in a few pictured steps, which slide in one by one. After the last, a tap anywhere closes it.
/// A feature only registers its content:
///
///     AddTemplate<ModalEventIntroTutorial>(NameOf(ModalType::modal_sky_race_info), EventIntroContent{...});
class ModalEventIntroTutorial : public Modal {
 public:
  explicit ModalEventIntroTutorial(EventIntroContent content) : _content(std::move(content)) {}

  void InitUI();

  float delayBetweenStep = 0.5f;

 protected:
  void Build() override;
  Task<> Initialize(ViewArgs args) override;

 private:
  void BuildSteps();
  void BuildWarning();
  Task<> StartShowUpAnimation();

  EventIntroContent _content;
  std::vector<Ref<StepItemUI>> _stepUis;
  Ref<Node> _goBlockRayCast;
  Ref<CanvasGroup> _goWarning;
  Ref<Text> _txtTapToClose;
};

}  // namespace zv
