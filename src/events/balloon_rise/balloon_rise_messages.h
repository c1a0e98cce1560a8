#pragma once

namespace zv {

struct StartBalloonRiseEventMessage {};
/// The season has closed while the app ran.
struct EndBalloonRiseEventMessage {};
struct BalloonRiseMilestoneReachedMessage {
  int Milestone = 0;
};

}  // namespace zv
