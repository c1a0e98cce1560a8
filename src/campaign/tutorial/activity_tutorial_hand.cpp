/*
 * Builds the overlay's parts once and sets them anew for each showing. A pointer showing records
 * the open modals, switches the blocker, the dark and the hole, then places the hint and the hand.
 * A drag showing goes through the same path and then replaces the hand's motion. Each update
 * compares the open modals with the record to decide whether the overlay is visible.
 */
#include "campaign/tutorial/activity_tutorial_hand.h"

#include <algorithm>

#include "campaign/tutorial/hand_tutorial_ui.h"
#include "core/helpers/camera_helper.h"
#include "engine/navigation/containers.h"
#include "engine/render/cut_out_material.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_area.h"
#include "ui/kit/kit.h"
#include "ui/service/view_types.h"

namespace zv {
namespace {

constexpr float kDarkAlpha = 0.75f;
constexpr float kHintStartScale = 0.5f;
constexpr float kHintPopSeconds = 0.5f;
/// As shares of the screen's height: the hint stands low, unless the hand is within reach of it.
constexpr float kLowHintHeight = 0.13f;
constexpr float kHighHintHeight = 0.6f;
constexpr float kLowFocusHeight = 0.3f;

}  // namespace

void ActivityTutorialHand::Build() {
  Node& root = GetNode();
  _group = root.Add<CanvasGroup>();
  _goBlockRaycast = root.AddChild("touch_blocker").Stretch().SetActive(false);
  _goBlockRaycast->Add<HitArea>();
  _goCutOut = root.AddChild("dark").Stretch().SetActive(false);

  const auto hole = kit::BareButton(root, "hole").SetActive(false);
  hole->OnClick.Connect(this, [this] {
    // A copy, because the action usually shows the next hand.
    if (const Action action = _clickAction) action();
  });
  _cutoutMask = hole.GetNode();
  const auto cutOut = std::make_shared<CutOutMaterial>();
  // The material holds the hole's node instead of a rectangle, so `ShowPointerHand` only has to
  // move and size that node.
  cutOut->hole = _cutoutMask;
  _goCutOut->Add<Image>(kit::kNight.WithAlpha(kDarkAlpha)).SetMaterial(cutOut);

  _goTxtHolder = kit::Card(root, "hint_box").Sized(1020, 276).SetActive(false);
  _txtTut = kit::Label(*_goTxtHolder, "hint", "", kit::Wrapped(kit::kHeading)).Stretch(60, 30, 60, 40);
  _handTutorial = root.AddChild("pointer").Add<HandTutorialUI>();
}

void ActivityTutorialHand::ShowPointerHand(PointerHandOptions options) {
  // The hole and the hand need a world position, while `ShowHint` takes the raw screen point,
  // which it compares with the screen's height.
  const Vec2 focus = CameraHelper::ScreenToWorldPoint(options.focusPos);
  // This has to come before `GiveWayToNewModals`, or a modal that is already open would count as
  // new and hide the hand meant to point at it.
  _modalsBelow = OpenModals();
  GetNode().SetActive(true);
  GiveWayToNewModals();
  _goBlockRaycast->SetActive(options.blockRaycast);
  _goCutOut->SetActive(options.showCutOut && options.showBlack);
  // The hole depends on `showCutOut` alone: without `showBlack` it is still there to take the tap,
  // with no dark around it.
  _cutoutMask->SetActive(options.showCutOut).SetSize(options.focusSize).SetPosition(focus);
  if (options.showCutOut) _clickAction = std::move(options.clickAction);
  ShowHint(std::move(options.hint), options.focusPos);
  _handTutorial->ShowPointerHand(options.direction, focus);
}

std::vector<Ref<View>> ActivityTutorialHand::OpenModals() {
  std::vector<Ref<View>> modals;
  for (const char* layer : {ContainerKey::kModals, ContainerKey::kModalPreview}) {
    if (const auto* container = ViewContainer::Find<ModalContainer>(layer)) {
      for (View* modal : container->Views()) modals.emplace_back(modal);
    }
  }
  return modals;
}

void ActivityTutorialHand::OnUpdate() { GiveWayToNewModals(); }

void ActivityTutorialHand::GiveWayToNewModals() {
  const bool covered = std::ranges::any_of(
      OpenModals(), [this](const Ref<View>& modal) { return std::ranges::count(_modalsBelow, modal) == 0; });
  // The node stays active while covered, so that `OnUpdate` goes on running and brings the overlay
  // back once the new modal has closed.
  _group->SetAlpha(covered ? 0 : 1);
  _group->SetBlocksRaycasts(!covered);
}

void ActivityTutorialHand::ShowDragHand(DragHandOptions options) {
  ShowPointerHand(
      {.focusPos = options.from, .hint = std::move(options.hint), .showCutOut = false, .blockRaycast = false});
  _handTutorial->ShowDragHand(options.direction, CameraHelper::ScreenToWorldPoint(options.from),
                              CameraHelper::ScreenToWorldPoint(options.to), options.moveDuration);
}

void ActivityTutorialHand::ShowHint(std::string hint, Vec2 focus) {
  // On a screen 1920 high the limit is 576. A focus at 400 lifts the hint to 0.6 of the height,
  // and one at 900 leaves it at 0.13.
  const bool isFocusLow = focus.y < kLowFocusHeight * CameraHelper::GameCamera().ScreenSize().y;
  _goTxtHolder->SetActive(!hint.empty()).Anchor({0.5f, isFocusLow ? kHighHintHeight : kLowHintHeight});
  _txtTut->SetText(std::move(hint));
  // A pop still running from the previous hint would fight the new one over the scale.
  StopTweens(*_goTxtHolder);
  tween::Scale(*_goTxtHolder, 1, kHintPopSeconds).From(kHintStartScale).Eased(Ease::OutBack);
}

}  // namespace zv
