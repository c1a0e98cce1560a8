#include "ui/service/ui_service.h"

#include "engine/navigation/containers.h"

namespace zv {

Task<> UIService::OpenModalAsync(ModalType modalType, bool playAnimation, std::optional<bool> closeWhenClickOnBackDrop,
                                 std::optional<float> backDropAlpha, std::string modalLayer, Action onClose,
                                 std::string /*trackingSource*/, ViewArgs args) {
  auto& container = ViewContainer::Named<ModalContainer>(modalLayer);
  if (container.IsInTransition()) co_return;
  const Ref<Modal> modal = co_await container.Push(
      NameOf(modalType), {playAnimation, backDropAlpha, closeWhenClickOnBackDrop}, std::move(args));
  if (modal) modal->OnClosed.Connect(std::move(onClose));
}

Task<> UIService::CloseAllModalsAsync() {
  const Ref<ModalContainer> container = ViewContainer::Named<ModalContainer>(ContainerKey::kModals);
  for (int left = container->Count(); left > 0; --left) co_await container->Pop(false);
}

Task<> UIService::OpenScreenAsync(ScreenType screenType, bool playAnimation, ViewArgs args) {
  return ViewContainer::Named<ScreenContainer>(ContainerKey::kScreens)
      .Push(NameOf(screenType), playAnimation, std::move(args));
}

Task<> UIService::CloseScreenAsync(bool playAnimation) {
  return ViewContainer::Named<ScreenContainer>(ContainerKey::kScreens).Pop(playAnimation);
}

}  // namespace zv
