/*
 * Builds all warning steps at once and shows them one at a time. `Initialize` works out the first
 * step from the caller's data, and each confirmation moves on until none is left, then notes the
 * answer and closes. The callback waits for `DidExit`; the cancel button only closes, which leaves
 * `_isConfirmed` false.
 */
#include "ui/modals/modal_confirm.h"

#include "engine/base/log.h"
#include "ui/animation/transform_tween_extensions.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/modals/notice_dialog.h"

namespace zv {
namespace {

constexpr float kStepStartScale = 0.5f;

Node& BuildStep(Node& well, std::string name, const ModalConfirm::Step& content) {
  Node& step = well.AddChild(std::move(name)).Stretch();
  const bool hasText = !content.textKey.empty();
  // The picture moves up by 50 when there is a text below it, and is centred when it stands alone.
  kit::Picture(step, "icon", content.art).At(0, hasText ? 50 : 0).Sized(270, 270);
  if (hasText) {
    kit::Label(step, "warning", Localized(content.textKey), kit::Plain(kit::kBody.size, kit::kBerryDark))
        .Anchor(anchor::kBottom)
        .At(0, 70);
  }
  return step;
}

}  // namespace

void ModalConfirm::Build() {
  using kit::Tone;
  const auto [dialog, well, buttons] =
      NoticeDialog(GetNode(), Localized(_content.titleKey), nullptr, Localized(_content.descriptionKey));
  for (const Step& step : _content.steps)
    _goSteps.emplace_back(BuildStep(well, fmt::format("step_{}", _goSteps.size() + 1), step));
  _description = Ref(dialog.content.Find("description")->Get<Text>());

  kit::TextButton(buttons, "confirm", Localized(_content.confirmKey), _content.costly ? Tone::Red : Tone::Green)
      .Sized(380, 160)
      ->OnClick.Connect(this, &ModalConfirm::OnConfirm);
  const auto cancel =
      kit::TextButton(buttons, "cancel", Localized(_content.cancelKey), _content.costly ? Tone::Green : Tone::Blue);
  cancel.Sized(380, 160)->OnClick.Connect(this, &Modal::Close);
  _cancel = cancel.GetNode();
}

Task<> ModalConfirm::Initialize(ConfirmData args) {
  _data = std::move(args);
  if (!_data.Description.empty()) _description->SetText(_data.Description);
  _cancel->SetActive(_data.HaveNoButton);

  const int available = static_cast<int>(_goSteps.size());
  // Counts back from the end: with three steps built and two asked for, it starts at index 1 and
  // shows the last two. Zero or less starts past the end, so no warning shows and the first
  // confirmation closes the modal.
  _currentStep = available - std::max(_data.NumberOfSteps, 0);
  if (_currentStep < 0) {
    Log::Error(fmt::format("Modal_confirm : Number of Steps {0} is higher than array length {1}", _data.NumberOfSteps,
                           available));
    // Asking for too many steps shows none of them, and the modal can still be answered.
    _currentStep = available;
  }
  ShowNextStep();
  return {};
}

bool ModalConfirm::ShowNextStep() {
  for (const Ref<Node>& step : _goSteps) step->SetActive(false);
  if (_currentStep >= std::ssize(_goSteps)) return false;
  // `_currentStep` is the index of the next step to show, not of the one on screen.
  Node& step = _goSteps[_currentStep++]->SetActive(true);
  TransformTweenExtensions::ScaleBounce(step, kStepStartScale, 1).RealTime();
  return true;
}

void ModalConfirm::OnConfirm() {
  if (ShowNextStep()) return;
  // Set before `Close`, because `DidExit` chooses the callback by it.
  _isConfirmed = true;
  Close();
}

void ModalConfirm::DidExit() {
  // A callback that was not given is skipped.
  if (const Action& answer = _isConfirmed ? _data.OnConfirm : _data.OnCancel) answer();
}

}  // namespace zv
