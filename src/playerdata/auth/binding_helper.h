#pragma once

#include <functional>

#include "engine/task/task.h"

namespace zv {

/// Links the player's account, and lets the player choose when that account already has a save in the cloud.
class BindingHelper {
 public:
  /// The whole flow, with its toasts; it never throws. `showLoading` gets true at the start and false at the end, and
  /// `onSuccess` runs once the account is linked. Either may be empty.
  static Task<> Binding(std::function<void(bool)> showLoading, std::function<void()> onSuccess);
  /// Holds the services and asks which save to keep: `onConfirm` is to take the cloud's, `onCancel` to keep the
  /// device's. The callbacks set the services going again.
  static void HandleConflictData(std::function<void()> onConfirm, std::function<void()> onCancel);
};

}  // namespace zv
