#include "ui/service/ui_controller.h"

#include "core/scene/sorting_layers.h"
#include "engine/navigation/containers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "ui/animation/punch_transition_animation_object.h"
#include "ui/buttons/responsive_button.h"
#include "ui/kit/press_feedback.h"
#include "ui/layout/banner_ad_safe_area.h"
#include "ui/service/view_types.h"

namespace zv {
namespace {

std::shared_ptr<ViewTransition> MakeModalTransition(bool entering) {
  return entering ? std::make_shared<PunchTransitionAnimationObject>() : MakeFadeTransition(false);
}

/// What a modal has been through, as its container's cover sees it.
class StackedModal final : public Component {
 public:
  bool entered = false;
  bool closing = false;
  bool hidden = false;

 private:
  void Build() override {
    View& view = *GetNode().Get<View>();
    view.OnEntered.Connect(this, [this] { entered = true; });
    view.OnClosing.Connect(this, [this] { closing = true; });
  }
};

/// A modal opened over a dialog hides that dialog, backdrop and all, from the moment it has entered until it begins to
/// close: with two dialogs stacked, the edges and the footer of the lower one would show around the upper one, under
/// two dimmings.
class ModalStackCover final : public Component {
  void OnLateUpdate() override {
    const auto& container = *GetNode().Get<ModalContainer>();
    const std::vector<View*> views = container.Views();
    std::vector<StackedModal*> states;
    states.reserve(views.size());
    for (View* view : views) states.push_back(&view->GetNode().GetOrAdd<StackedModal>());
    // A modal that entered without a transition may have done so before it was first seen.
    const bool settled = !container.IsInTransition();
    int cover = -1;
    for (int index = static_cast<int>(views.size()) - 1; index >= 0 && cover < 0; --index) {
      if (!states[index]->closing && (states[index]->entered || settled)) cover = index;
    }
    for (int index = 0; index < static_cast<int>(views.size()); ++index) {
      const bool hide = index < cover && IsDialog(*views[index]);
      if (states[index]->hidden == hide) continue;
      states[index]->hidden = hide;
      SetShown(views[index]->GetNode(), !hide);
    }
  }

  /// A page that fills the screen stays, as the scene under the dialogs opened over it, and shows what they change.
  static bool IsDialog(const View& modal) { return modal.GetNode().Find("dialog") != nullptr; }

  /// The container puts each modal's backdrop just before it.
  static void SetShown(Node& modal, bool shown) {
    modal.GetOrAdd<CanvasGroup>().SetAlpha(shown ? 1 : 0);
    const int index = modal.SiblingIndex();
    if (index == 0) return;
    Node& before = modal.Parent()->Child(index - 1);
    if (auto* group = before.Name() == "backdrop" ? before.Get<CanvasGroup>() : nullptr) group->SetAlpha(shown ? 1 : 0);
  }
};

}  // namespace

template <class Container>
void UIController::AddContainer(const char* name, int order) {
  Node& canvas = GetNode().AddChild(fmt::format("{}Canvas", name));
  canvas.Add<Canvas>(SortingLayers::kUi, order);
  Node& node = canvas.AddChild(name).Stretch();
  node.Add<BannerAdSafeArea>();
  auto& container = node.Add<Container>();
  if constexpr (std::same_as<Container, ModalContainer>) {
    container.defaultTransition = MakeModalTransition;
    node.Add<ModalStackCover>();
  }
}

void UIController::Build() {
  kit::SetPressFeedback([](Control& control) { control.GetNode().GetOrAdd<ResponsiveButton>(); });
  AddContainer<ScreenContainer>(ContainerKey::kScreens, kScreensOrder);
  AddContainer<ActivityContainer>(ContainerKey::kActivities, kActivitiesOrder);
  AddContainer<ModalContainer>(ContainerKey::kModals, kModalsOrder);
  AddContainer<ModalContainer>(ContainerKey::kModalPreview, kModalPreviewOrder);
  AddContainer<ActivityContainer>(ContainerKey::kActivitiesNotification, kActivitiesNotificationOrder);
}

}  // namespace zv
