/*
 * Turns pointer events into a pressed state and clicks. SetPressed emits only on a real change, so
 * handlers may call it freely. _held outlasts sliding off, so that sliding back presses again
 * until the finger lifts.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_area.h"

namespace zv {

void Control::Build() { GetNode().GetOrAdd<HitArea>(); }

void Control::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) == interactable) return;
  // Comes before the signal, so its listeners find the control already released.
  if (!interactable) SetPressed(false);
  OnInteractableChanged.Emit(interactable);
}

bool Control::IsUsable() const {
  if (!_interactable || !IsActiveAndEnabled()) return false;
  // One enabled group that forbids interaction, on this node or anywhere above, is enough.
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const auto* group = node->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return true;
}

void Control::CopyStateTo(Control& copy) const {
  copy.SetInteractable(_interactable);
  copy.SetEnabled(IsEnabled());
}

void Control::OnDisable() {
  // Forgets the finger, so sliding back on after enabling does not press.
  _held = false;
  SetPressed(false);
}

void Control::OnPointerDown(const PointerEvent&) {
  _held = true;
  SetPressed(IsUsable());
}

void Control::OnPointerUp(const PointerEvent&) {
  _held = false;
  SetPressed(false);
}

void Control::OnPointerClick(const PointerEvent& event) {
  if (IsUsable()) OnActivated(event);
}

void Control::OnPointerEnter(const PointerEvent&) { SetPressed(_held && IsUsable()); }

void Control::OnPointerExit(const PointerEvent&) { SetPressed(false); }

void Control::SetPressed(bool pressed) {
  if (std::exchange(_pressed, pressed) != pressed) OnPressed.Emit(pressed);
}

}  // namespace zv
