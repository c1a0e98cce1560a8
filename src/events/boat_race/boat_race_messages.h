#pragma once

namespace zv {

struct StartBoatRaceEventMessage {};
struct EndBoatRaceEventMessage {};
/// The player has finished the season's last stage.
struct BoatRaceCompletedAllStageMessage {};

}  // namespace zv
