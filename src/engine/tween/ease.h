#pragma once

#include "engine/values/enum.h"

namespace zv {

/// The standard easing functions. `Custom` stands for a curve kept beside it, and is linear by itself.
ZV_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
        OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
        InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Custom);

/// The eased progress: exactly 0 up to `t` = 0, exactly 1 from `t` = 1 on. It may overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace zv
