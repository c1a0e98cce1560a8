#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

/// The hint that shows while the shuffle booster waits for a stall. It lets every touch through.
class ActivityBoosterGuide final : public Activity {
  void Build() override;
};

template <>
struct ViewBinding<ActivityType::activity_booster_guide> : Binds<ActivityBoosterGuide> {};

}  // namespace zv
