#pragma once

#include <optional>
#include <string>

#include "engine/navigation/view.h"
#include "engine/values/enum.h"
#include "ui/service/view_types.h"

// What the operations of `UIService` are told. Name the fields that differ from the defaults:
//
//     UIService::OpenModal<ModalType::modal_buy_heart>(
//         offer, {.closeWhenClickOnBackDrop = true, .modalLayer = ContainerKey::kModalPreview});
namespace zv {

struct Sprite;

struct OpenModalOptions {
  static constexpr float kUsualBackDropAlpha = 0.98f;

  bool playAnimation = true;
  bool closeWhenClickOnBackDrop = false;
  std::optional<float> backDropAlpha = kUsualBackDropAlpha;
  std::string modalLayer = ContainerKey::kModals;
  /// Runs once the modal has left, and never when the opening was dropped.
  Action onClose;
  /// The source of the popup_show event; empty for none.
  std::string trackingSource;
};

struct OpenActivityOptions {
  bool playAnimation = true;
  std::string layer = ContainerKey::kActivities;
  /// Runs once the activity has been hidden.
  Action onClose;
};

/// None of this happens for an empty list, or when the opening was dropped.
struct ShowRewardsOptions {
  /// Runs once the reward modal has left.
  Action onClosePopup;
  /// Publishes `ModalRewardClosedMessage` after that.
  bool pubEventAfterClose = false;
  /// Runs as the modal starts to leave.
  Action onClaim;
};

ZV_ENUM(ToastType, NORMAL, WARNING);

/// One flight of like icons.
struct FlyItemsOptions {
  const Sprite* sprite = nullptr;
  /// Screen points; see `UIService::ScreenPointOf`.
  Vec2 fromScreen{0};
  Vec2 toScreen{0};
  int count = 1;
  /// Seconds of popping in and of flying; negative for the usual ones.
  float overrideScaleDuration = -1;
  float overrideFlyDuration = -1;
  /// Gets the seconds between two icons.
  std::function<void(float)> onEachArrived;
  Action onAllArrived;
  /// Seconds from the last landing to `onAllArrived`.
  float delayComplete = 0;
  float delayPlay = 0;
  bool isBlockRaycast = false;
  float startScale = 1;
  float endScale = 1;
};

ZV_ENUM(TutorialHandDirection, left_down, right_down, left_up, right_up);

struct PointerHandOptions {
  TutorialHandDirection direction = TutorialHandDirection::left_down;
  /// The size of the hole, in canvas units.
  Vec2 focusSize{0};
  /// A screen point.
  Vec2 focusPos{0};
  /// Runs on a tap in the hole.
  Action clickAction;
  /// Shown as it is; empty for none.
  std::string hint;
  bool showCutOut = true;
  bool blockRaycast = true;
  bool showBlack = true;
};

struct DragHandOptions {
  TutorialHandDirection direction = TutorialHandDirection::left_down;
  /// Screen points.
  Vec2 from{0};
  Vec2 to{0};
  std::string hint;
  float moveDuration = 1;
};

}  // namespace zv
