#pragma once

#include <vector>

#include "engine/navigation/view.h"
#include "ui/intro/event_intro_content.h"
#include "ui/service/view_types.h"

namespace zv {

class CanvasGroup;
class StepItemUI;
class Text;

/// Explains a feature in a few pictured steps, which slide in one by one. After the last, a tap anywhere closes it.
/// Given the title of the screen that it explains (a `Ref<Node>` argument), its own title takes that one's place and
/// size: this one hides that one from its first frame, and gives it back in the frame in which it has closed, so
/// that one title always reads and never two. A feature only registers its content:
///
///     RegisterView<ModalType::modal_sky_race_info>(EventIntroContent{...});
class ModalEventIntroTutorial : public ModalOf<Ref<Node>> {
 public:
  explicit ModalEventIntroTutorial(EventIntroContent content) : _content(std::move(content)) {}

  void InitUI();

  float delayBetweenStep = 0.5f;

 protected:
  void Build() override;
  Task<> Initialize(Ref<Node> args) override;

 private:
  void BuildSteps();
  void BuildWarning();
  void TakePlaceOf(Node& title);
  void GiveTitleBack();
  Task<> StartShowUpAnimation();

  EventIntroContent _content;
  std::vector<Ref<StepItemUI>> _stepUis;
  Ref<Node> _title;
  /// The screen's title, which this one's stands for while it is up.
  Ref<Node> _replaced;
  Ref<Node> _goBlockRayCast;
  Ref<CanvasGroup> _goWarning;
  Ref<Text> _txtTapToClose;
};

template <>
struct ViewBinding<ModalType::modal_battle_pass_instruction> : Binds<ModalEventIntroTutorial> {};
template <>
struct ViewBinding<ModalType::modal_halloween_info> : Binds<ModalEventIntroTutorial> {};
template <>
struct ViewBinding<ModalType::modal_win_streak_intro> : Binds<ModalEventIntroTutorial> {};
template <>
struct ViewBinding<ModalType::modal_sky_race_info> : Binds<ModalEventIntroTutorial> {};
template <>
struct ViewBinding<ModalType::modal_balloon_rise_intro> : Binds<ModalEventIntroTutorial> {};

}  // namespace zv
