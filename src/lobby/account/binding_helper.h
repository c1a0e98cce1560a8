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
  /// Reads the linked account's save: without one, the device's is kept at once; with one, the player chooses.
  static Task<> OnBindingSuccess();
  /// Holds the services and asks which save to keep: `onConfirm` is to take the cloud's, `onCancel` to keep the
  /// device's. The callbacks set the services going again.
  static void HandleConflictData(std::function<void()> onConfirm, std::function<void()> onCancel);

  /// The device's save stays, and is written over the account's.
  static void SelectLocal();
  /// The account's save replaces the device's; the lobby is built anew behind the cover.
  static void SelectCloud();
  static Task<> OnSelectCloudAsync();
};

}  // namespace zv
