/*
 * Turns the primary touch into a press and a release on one board target. A touch that begins must
 * pass the UI test, then the collider search and the focus rule, before its target is pressed and
 * remembered. The target is let go when the touch ends, or earlier if input is blocked, play stops
 * or the manager is disabled. The focus is static, so it does not belong to one manager.
 */
#include "play/input/input_manager.h"

#include <array>

#include "campaign/level/campaign_service.h"
#include "core/helpers/camera_helper.h"
#include "core/messenger/world_messenger.h"
#include "core/scene/sorting_layers.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/input/ui_raycast.h"
#include "engine/ui/canvas.h"
#include "play/input/block_ui.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

constexpr int kMaxOverlaps = 8;

bool LetsTouchesThrough(const Node* hit) {
  const Canvas* canvas = Canvas::RootOf(*hit);
  return (canvas && canvas->SortingLayerName() == SortingLayers::kBgGameplay) || hit->GetInParents<BlockUI>();
}

ITouchTarget* TargetAt(Vec2 worldPos) {
  std::array<BoxCollider*, kMaxOverlaps> hits{};
  // Only the filled part of the array is read, since the remaining entries are null.
  for (const BoxCollider* hit : std::span(hits).first(BoxCollider::OverlapPoint(worldPos, hits))) {
    if (auto* target = hit->GetNode().GetInParents<ITouchTarget>()) return target;
  }
  return nullptr;
}

}  // namespace

void InputManager::BeginFocus(std::function<bool(ITouchTarget&)> eligible, Action onCancel) {
  s_focusEligible = std::move(eligible);
  s_focusCancel = std::move(onCancel);
}

void InputManager::EndFocus() { BeginFocus({}, {}); }

bool InputManager::IsPointerOverBlockingUi(Vec2 screenPoint) {
  // With no UI hit the condition holds for an empty list and the touch reaches the board; a single
  // hit that does not let touches through is enough to block it.
  return !std::ranges::all_of(RaycastUi(screenPoint), LetsTouchesThrough);
}

void InputManager::OnEnable() {
  _isPlaying = PlayerService::CampaignService().IsPlaying();
  WorldMessenger::Sub(this, &InputManager::OnStateChanged).AddTo(_subscriptions);
}

void InputManager::OnDisable() {
  PubSubExtension::UnsubscribeAll(_subscriptions);
  ReleaseCurrentTarget();
}

void InputManager::OnStateChanged(const StateChangeMessage& message) {
  _isPlaying = message.NewState == GameState::Playing;
  if (!_isPlaying) ReleaseCurrentTarget();
}

void InputManager::OnUpdate() {
  // No position is passed here, so a target dropped this way gets its touch-up at the origin, not
  // at the finger.
  if (IsBlocked || !_isPlaying) return ReleaseCurrentTarget();

  const Touch& touch = Input::Get().PrimaryTouch();
  if (touch.phase == TouchPhase::Began) {
    HandleTouchDown(touch.position);
  } else if (touch.phase == TouchPhase::Ended) {
    ReleaseCurrentTarget(CameraHelper::ScreenToWorldPoint(touch.position));
  }
}

void InputManager::HandleTouchDown(Vec2 screenPoint) {
  if (IsPointerOverBlockingUi(screenPoint)) return;
  const Vec2 worldPos = CameraHelper::ScreenToWorldPoint(screenPoint);
  ITouchTarget* target = TargetAt(worldPos);

  if (IsFocusActive() && !(target && s_focusEligible(*target))) {
    // Copied first because EndFocus clears it. The focus ends before the call, so a callback that
    // begins a new focus keeps it.
    const Action cancel = s_focusCancel;
    EndFocus();
    if (cancel) cancel();
  } else if (target) {
    _currentTarget = Ref(target);
    target->OnTouchDown(worldPos, ActiveContext);
  } else {
    OnUnhandledTap->Emit(ActiveContext);
  }
}

void InputManager::ReleaseCurrentTarget(Vec2 worldPos) {
  // The field is emptied before the call, so a press gets at most one touch-up, even if the
  // handler leads back here.
  if (const Ref<ITouchTarget> target = std::exchange(_currentTarget, {})) target->OnTouchUp(worldPos);
}

}  // namespace zv
