/*
 * Hands a freshly made view its opening arguments, and lets a modal ask the container above it to
 * be closed.
 */
#include "engine/navigation/view.h"

#include "engine/navigation/containers.h"

namespace zv {

ViewInputBase* ViewStart::AsInput(View& view) { return dynamic_cast<ViewInputBase*>(&view); }

void ViewStart::Refuse(const View& view) {
  throw std::invalid_argument("the view '" + view.Key() + "' is not opened with the arguments that it takes");
}

Task<> ViewStart::operator()(View& view) const {
  if (_start) return _start(view);
  ViewInputBase* input = AsInput(view);
  // Without an input part there is nothing to initialise; a view that wants arguments fails the
  // next cast instead.
  if (!input) return {};
  auto* plain = dynamic_cast<ViewInput<void>*>(input);
  if (!plain) Refuse(view);
  return plain->Initialize();
}

Task<> Modal::CloseAsync(bool animate) {
  auto* container = IsDestroyed() ? nullptr : GetNode().GetInParents<ModalContainer>();
  if (!container) return {};
  Task<> closing = container->Close(*this, animate);
  return IsInitializing() ? Task<>() : closing;
}

}  // namespace zv
