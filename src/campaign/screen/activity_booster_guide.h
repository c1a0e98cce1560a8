#pragma once

#include "engine/navigation/view.h"

namespace zv {

/// The hint that shows while the shuffle booster waits for a stall. It lets every touch through.
class ActivityBoosterGuide final : public Activity {
  void Build() override;
};

}  // namespace zv
