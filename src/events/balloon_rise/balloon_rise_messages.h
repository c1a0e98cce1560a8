#pragma once

namespace zv {

struct StartBalloonRiseEventMessage {};
struct EndBalloonRiseEventMessage {};

}  // namespace zv
