/*
 * Switches toggles and keeps the group exclusive: turning one on through Set turns off the one
 * that Selected finds in its group.
 */
#include "engine/ui/toggle.h"

namespace zv {

void Toggle::SetGroup(ToggleGroup& group) {
  if (_group) std::erase(_group->_toggles, this);
  // A toggle joining a group that has a selection gives way to it, without OnValueChanged.
  if (group.Selected()) SetOnWithoutNotify(false);
  _group = group;
  group._toggles.emplace_back(this);
}

void Toggle::Set(bool on, bool notify) {
  if (on == _on) return;
  // Looked up before _on changes, since Selected returns the first toggle that is on and could
  // then find this one. Both states are updated before the first signal, and the previous toggle
  // emits first.
  Toggle* previous = on && _group ? _group->Selected() : nullptr;
  _on = on;
  if (previous) previous->Set(false, notify);
  OnShownValueChanged.Emit(on);
  if (notify) OnValueChanged.Emit(on);
}

void Toggle::OnActivated(const PointerEvent&) {
  const bool mustStayOn = _on && _group && !_group->allowSwitchOff;
  if (!mustStayOn) SetOn(!_on);
}

void Toggle::CloneTo(Node& node) const { CopyStateTo(node.Add<Toggle>(_on)); }

Toggle* ToggleGroup::Selected() const {
  const auto found = std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
  return found == _toggles.end() ? nullptr : found->Get();
}

}  // namespace zv
