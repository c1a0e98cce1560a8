#include "ui/service/ui_controller.h"

#include "commerce/ads/banner_ad_safe_area.h"
#include "core/scene/sorting_layers.h"
#include "engine/navigation/containers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "ui/animation/punch_transition_animation_object.h"
#include "ui/buttons/responsive_button.h"
#include "ui/kit/press_feedback.h"
#include "ui/service/view_types.h"

namespace zv {
namespace {

std::shared_ptr<ViewTransition> MakeModalTransition(bool entering) {
  return entering ? std::make_shared<PunchTransitionAnimationObject>() : MakeFadeTransition(false);
}

}  // namespace

template <class Container>
void UIController::AddContainer(const char* name, int order) {
  Node& canvas = GetNode().AddChild(fmt::format("{}Canvas", name));
  canvas.Add<Canvas>(SortingLayers::kUi, order);
  Node& node = canvas.AddChild(name).Stretch();
  node.Add<BannerAdSafeArea>();
  auto& container = node.Add<Container>();
  if (std::same_as<Container, ModalContainer>) container.defaultTransition = MakeModalTransition;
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
