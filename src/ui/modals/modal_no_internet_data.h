#pragma once

namespace zv {

/// The argument of the no-internet modal.
struct ModalNoInternetData {
  /// It has a close button.
  bool CanClose = false;
  /// Each retry is reported to analytics.
  bool CanPushTracking = false;
};

}  // namespace zv
