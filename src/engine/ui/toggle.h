#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace zv {

class ToggleGroup;

/// A control that a click switches on or off.
class Toggle : public Control {
 public:
  explicit Toggle(bool on = false) : _on(on) {}

  bool IsOn() const { return _on; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnWithoutNotify(bool on) { Set(on, false); }
  void SetGroup(ToggleGroup& group);

  Signal<bool> OnValueChanged;
  /// For skins: every change, also those without notification.
  Signal<bool> OnShownValueChanged;

 protected:
  void OnActivated(const PointerEvent&) override;
  void CloneTo(Node& node) const override;

 private:
  void Set(bool on, bool notify);

  bool _on;
  Ref<ToggleGroup> _group;
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
 public:
  /// The toggle that is on, or null.
  Toggle* Selected() const;

  /// Whether a click may switch off the toggle that is on.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace zv
