#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/node.h"

namespace zv {

/// Base of the widgets that are pressed. Its node's rectangle is its hit area, so it needs no graphic. It has no looks
/// of its own: a skin listens to its signals. One that is not interactable still swallows the presses on it.
class Control : public Component, public IPointerHandler {
 public:
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Interactable, running, and under no group that forbids interaction.
  bool IsUsable() const;
  bool IsPressed() const { return _pressed; }

  /// True as the finger lands or slides back on; false as it lifts, slides off or starts a drag.
  Signal<bool> OnPressed;
  Signal<bool> OnInteractableChanged;

 protected:
  /// An override calls this one.
  void Build() override;
  void OnDisable() override;
  /// A click, while it is usable.
  virtual void OnActivated(const PointerEvent&) {}
  /// For `CloneTo`.
  void CopyStateTo(Control& copy) const;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  void OnPointerClick(const PointerEvent& event) final;
  void OnPointerEnter(const PointerEvent&) final;
  void OnPointerExit(const PointerEvent&) final;
  void SetPressed(bool pressed);

  bool _interactable = true;
  bool _held = false;
  bool _pressed = false;
};

}  // namespace zv
