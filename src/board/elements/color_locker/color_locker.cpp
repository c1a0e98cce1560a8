/*
 * Shuts a box behind a curtain until its colour arrives in a box completion or an item removal
 * message. `Apply` subscribes and shows the curtain, messages reach `TryTick`, and a match runs
 * `Unlock`, which opens the curtain and tells the box. The subscriptions outlast the opening, and
 * `_isActive` makes later messages do nothing.
 */
#include "board/elements/color_locker/color_locker.h"

#include <fmt/format.h>

#include "board/builder/pool_key.h"
#include "board/elements/color_locker/color_locker_model.h"
#include "board/elements/element_parts.h"
#include "core/messenger/world_messenger.h"
#include "play/containers/box_controller.h"
#include "play/messages/board_messages.h"
#include "ui/audio/audio_utils.h"

namespace zv {

namespace {

// The top gate falls to the default and gets no offset.
Vec3 SpawnOffsetOf(GateDirection gate) {
  switch (gate) {
    case GateDirection::Right:
      return {-0.1f, 0.1f, 0};
    case GateDirection::Left:
      return {0.1f, 0.1f, 0};
    case GateDirection::Bottom:
      return {0, 0.2f, 0};
    default:
      return Vec3(0);
  }
}

}  // namespace

void ColorLocker::Apply(ItemColor color) {
  if (color == ItemColor::None) return Clear();
  MarkApplied();
  _targetColor = color;
  _isActive = true;
  EnsureModel();
  if (_model) {
    _model->Show();
    _model->SetByColor(color);
    _model->GetNode().SetLocalRotation(Box().GateDir() == GateDirection::Top ? 0 : 180);
    _model->GetNode().SetPosition(GetNode().Position() + GetSpawnOffset());
  }
  Box().NotifyStateChanged();
}

bool ColorLocker::TryTick(ItemColor color) {
  if (!_isActive || color != _targetColor) return false;
  Box().NotifyUnlockTick(color);
  Unlock();
  return true;
}

void ColorLocker::Unlock() {
  // Cleared first, because `NotifyOpened` makes the box check for completion and `IsLocking` must
  // be false by then.
  _isActive = false;
  if (_model) _model->Hide();
  AudioUtils::PlaySound(SoundEffectName::color_lock_complete).Forget();
  NotifyOpened();
}

void ColorLocker::OnBind() {
  // Generic, so that one handler reads `Color` from both message types.
  const auto tick = [this](const auto& message) { TryTick(message.Color); };
  WorldMessenger::Sub<BoxCompletedMessage>(this, tick).AddTo(_subs);
  WorldMessenger::Sub<RemoveItemCompletionMessage>(this, tick).AddTo(_subs);
}

void ColorLocker::OnClear() {
  _isActive = false;
  _targetColor = ItemColor::None;
  // Puts the curtain away at once, without the opening clip or its sound.
  if (_model) _model->ResetForPool();
}

void ColorLocker::EnsureModel() {
  // Spawned once and reused by later applies; a failed spawn is tried again at the next one.
  if (_model) return;
  constexpr const char* kKey = ZizoVazaPoolKey::ElementModel::ColorLocker;
  const std::string subject = fmt::format("'{}' on box '{}'", kKey, GetNode().Name());
  _model =
      Ref(SpawnElementModel<ColorLockerModel>(kKey, GetNode(),
                                              {fmt::format("[ColorLocker] PoolService.Spawn THREW for {}: ", subject),
                                               fmt::format("[ColorLocker] PoolService.Spawn returned NULL for {}. "
                                                           "Check the key's registration and the asset path.",
                                                           subject),
                                               LogLevel::Error, "\nVerify that the key is registered."}));
}

// Scaled to world units: a right gate on a box scaled by 2 gives (-0.2, 0.2, 0).
Vec3 ColorLocker::GetSpawnOffset() const { return SpawnOffsetOf(Box().GateDir()) * GetNode().WorldScale(); }

}  // namespace zv
