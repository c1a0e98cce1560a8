#pragma once

namespace zv {

/// The tree of in-app badges.
// TODO(commerce): build it.
class NotificationService {
 public:
  static void Initialize() {}
};

}  // namespace zv
