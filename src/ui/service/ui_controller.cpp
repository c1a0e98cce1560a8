#include "ui/service/ui_controller.h"

#include "core/scene/sorting_layers.h"
#include "engine/navigation/containers.h"
#include "engine/ui/canvas.h"
#include "ui/service/view_types.h"

namespace zv {

template <class Container>
void UIController::AddContainer(const char* name, int order) {
  Node& node = GetNode().AddChild(name);
  node.Add<Canvas>(SortingLayers::kUi, order);
  node.Add<Container>();
}

void UIController::Build() {
  AddContainer<ScreenContainer>(ContainerKey::kScreens, kScreensOrder);
  AddContainer<ActivityContainer>(ContainerKey::kActivities, kActivitiesOrder);
  AddContainer<ModalContainer>(ContainerKey::kModals, kModalsOrder);
  AddContainer<ModalContainer>(ContainerKey::kModalPreview, kModalPreviewOrder);
  AddContainer<ActivityContainer>(ContainerKey::kActivitiesNotification, kActivitiesNotificationOrder);
}

}  // namespace zv
