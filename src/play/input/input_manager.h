#pragma once

#include <functional>

#include "core/messenger/subscription.h"
#include "engine/base/process_state.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "play/containers/touch_target.h"

namespace zv {

struct StateChangeMessage;

/// Hands the primary touch to the `ITouchTarget` under it, while a level is being played and no UI is in the way.
class InputManager final : public Component {
 public:
  static inline const Owned<bool> IsBlocked{false};
  static inline const Owned<TouchContext> ActiveContext{TouchContext::Normal};
  /// A touch on the empty board, outside a focus.
  static inline const Owned<Signal<TouchContext>> OnUnhandledTap;

  /// Narrows input to the eligible targets. A touch anywhere else on the board ends the focus and runs `onCancel`.
  static void BeginFocus(std::function<bool(ITouchTarget&)> eligible, Action onCancel);
  static void EndFocus();
  static bool IsFocusActive() { return static_cast<bool>(s_focusEligible); }

  /// Whether UI keeps a touch at that screen point from the board.
  static bool IsPointerOverBlockingUi(Vec2 screenPoint);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void OnStateChanged(const StateChangeMessage& message);
  void HandleTouchDown(Vec2 screenPoint);
  void ReleaseCurrentTarget(Vec2 worldPos = Vec2(0));

  static inline const Owned<std::function<bool(ITouchTarget&)>> s_focusEligible;
  static inline const Owned<Action> s_focusCancel;

  Ref<ITouchTarget> _currentTarget;
  SubscriptionList _subscriptions;
  bool _isPlaying = false;
};

}  // namespace zv
