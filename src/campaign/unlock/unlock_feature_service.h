#pragma once

namespace zv {

/// The levels at which features unlock.
class UnlockFeatureService {
 public:
  // TODO(campaign): the service itself, set up from `UnlockFeatureConfigData`.
  static void Initialize() {}
};

}  // namespace zv
