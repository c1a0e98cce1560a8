#pragma once

#include "engine/base/process_state.h"
#include "engine/task/task.h"

namespace zv {

/// Whether there is a usable connection. A check pings a resolver and then asks for a page; the page decides, and no
/// failure escapes. Nothing refreshes the answer by itself.
class InternetChecker {
 public:
  /// The last verdict.
  static inline const Owned<bool> HaveInternet{false};

  static void SetHaveInternet(bool value) { HaveInternet = value; }
  /// Refreshes `HaveInternet`, in at most one and a half times `timeOut` seconds.
  static Task<> CheckInternet(float timeOut);
  /// A one-second check, and its verdict.
  static Task<bool> QuickCheckInternet();
};

}  // namespace zv
