#include "ui/intro/modal_event_intro_tutorial.h"

#include "engine/navigation/view_transition.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/safe_area.h"
#include "ui/animation/title_handover_transition.h"
#include "ui/buttons/button_close.h"
#include "ui/intro/step_item_ui.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr Color kTapToCloseColor{0.94f, 0.9f, 0.7f, 1};
constexpr float kWarningFadeSeconds = 0.3f;
constexpr float kPulseSeconds = 1;
constexpr Vec2 kStepsSize{1000, 1480};
/// With a warning below them, the steps close up a little, so that the warning and the tap-to-close line both fit.
constexpr Vec2 kStepsSizeAboveWarning{1000, 1400};
constexpr float kStepsY = 60;
constexpr float kStepsYAboveWarning = 100;
constexpr float kWarningY = -735;
constexpr float kMaxStepHeight = 520;
/// Above what a screen keeps at its foot, such as a counter, on the shortest screen.
constexpr float kTapToCloseY = -935;

std::string TutorialText(std::string_view key) { return LocalizeService::GetLocalizedString(TableName::Tutorial, key); }

}  // namespace

void ModalEventIntroTutorial::Build() {
  Node& node = GetNode();
  node.AddChild("background").Stretch().Add<ButtonClose>();
  // Over the title of the screen that it explains, which would otherwise peek out around it.
  Node& safeArea = node.AddChild("safe_area");
  safeArea.Add<SafeArea>();
  _title = kit::Ribbon(safeArea, "title", TutorialText(_content.titleKey))
               .Anchor(anchor::kTop)
               .At(0, -kit::kScreenTitleTop)
               .Sized(kit::kScreenTitleSize.x, kit::kScreenTitleSize.y)
               .GetNode();
  BuildSteps();
  if (!_content.warningKey.empty()) BuildWarning();
  _txtTapToClose =
      kit::Label(node, "tap_to_close", TutorialText("tap_to_close"), kit::Outlined(kit::kButton.size, kTapToCloseColor))
          .At(0, kTapToCloseY);
  _goBlockRayCast = node.AddChild("blocker").Stretch();
  _goBlockRayCast->Add<HitArea>();
  // A fade, not the usual punch: the title stands still in the place of the one that it replaces, and reads from the
  // first frame to the last; the steps bring their own motion.
  SetEnterTransition(std::make_shared<TitleHandoverTransition>(true, *_title));
  SetExitTransition(std::make_shared<TitleHandoverTransition>(false, *_title));
  OnClosed.Connect(this, &ModalEventIntroTutorial::GiveTitleBack);
}

void ModalEventIntroTutorial::BuildSteps() {
  const int count = static_cast<int>(_content.steps.size());
  const bool warned = !_content.warningKey.empty();
  const Vec2 size = warned ? kStepsSizeAboveWarning : kStepsSize;
  Node& steps = GetNode().AddChild("steps").At(0, warned ? kStepsYAboveWarning : kStepsY).SetSize(size);
  for (int i = 0; i < count; ++i) {
    const float height = std::min(kMaxStepHeight, size.y / static_cast<float>(count));
    const float y = height * (static_cast<float>(count - 1) / 2 - static_cast<float>(i));
    Node& step = steps.AddChild(fmt::format("step_{}", i + 1)).At(0, y).Sized(size.x, height);
    _stepUis.emplace_back(step.Add<StepItemUI>(_content.steps[i], i + 1, i + 1 < count));
  }
}

void ModalEventIntroTutorial::BuildWarning() {
  Node& warning = kit::Card(GetNode(), "warning").At(0, kWarningY).Sized(940, 180);
  kit::Picture(warning, "icon", "Kit/icon_warning").Anchor(anchor::kLeft).At(100, 8).Sized(110, 110);
  kit::Label(warning, "label", TutorialText(_content.warningKey)).Stretch(175, 22, 40, 38);
  _goWarning = warning.Add<CanvasGroup>();
}

Task<> ModalEventIntroTutorial::Initialize(Ref<Node> args) {
  if (args) TakePlaceOf(*args);
  InitUI();
  return {};
}

// The screen's title comes back once the intro has closed, in the very frame that this one goes: while the intro fades
// out, its backdrop still dims the screen's title, and this one reads above it.
void ModalEventIntroTutorial::GiveTitleBack() {
  if (!_replaced) return;
  _title->SetActive(false);
  _replaced->SetActive(true);
  _replaced = {};
}

void ModalEventIntroTutorial::TakePlaceOf(Node& title) {
  Node& root = GetNode();
  const Rect world = title.WorldRect();
  const Vec3 centre = root.ToLocal(Vec3(world.Center(), 0));
  const Vec2 size = world.Size() * root.Size() / root.WorldRect().Size();
  _title->SetParent(root, false);
  _title->Anchor(anchor::kCenter).At(centre.x, centre.y).Sized(size.x, size.y);
  // From the first frame in which this one shows, it stands for the other.
  _replaced = title;
  _replaced->SetActive(false);
}

void ModalEventIntroTutorial::InitUI() {
  _txtTapToClose->GetNode().SetActive(false);
  if (_goWarning) _goWarning->SetAlpha(0);
  _goBlockRayCast->SetActive(true);
  for (const Ref<StepItemUI>& step : _stepUis) step->SetupAnim();
  StartShowUpAnimation().Forget();
}

Task<> ModalEventIntroTutorial::StartShowUpAnimation() {
  for (const Ref<StepItemUI>& step : _stepUis) {
    step->ShowStep();
    co_await Delay(delayBetweenStep, DestroyToken());
  }
  if (_goWarning) co_await tween::Fade(*_goWarning, 1, kWarningFadeSeconds);
  _txtTapToClose->GetNode().SetActive(true);
  tween::Fade(*_txtTapToClose, 1, kPulseSeconds).From(0.0f).Loops(Tween::kForever, LoopType::Yoyo);
  _goBlockRayCast->SetActive(false);
}

}  // namespace zv
