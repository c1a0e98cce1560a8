/*
 * Emits clicks made from code while usable, and clones the state without listeners.
 */
#include "engine/ui/button.h"

namespace zv {

void Button::Click() {
  if (IsUsable()) OnClick.Emit();
}

void Button::CloneTo(Node& node) const { CopyStateTo(node.GetOrAdd<Button>()); }

}  // namespace zv
