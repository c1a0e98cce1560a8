/*
 * Opens the mini shop on the preview layer, where a tap on the backdrop closes it.
 */
#include "ui/modals/minishop.h"

#include "ui/service/ui_service.h"

namespace zv {

void OpenMinishop(Action onClose) {
  UIService::OpenModal<ModalType::modal_mini_shop>(
      {.closeWhenClickOnBackDrop = true, .modalLayer = ContainerKey::kModalPreview, .onClose = std::move(onClose)});
}

}  // namespace zv
