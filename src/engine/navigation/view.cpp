#include "engine/navigation/view.h"

#include "engine/navigation/containers.h"

namespace zv {

Task<> Modal::CloseAsync(bool animate) {
  auto* container = IsDestroyed() ? nullptr : GetNode().GetInParents<ModalContainer>();
  if (!container) return {};
  Task<> closing = container->Close(*this, animate);
  return IsInitializing() ? Task<>() : closing;
}

}  // namespace zv
