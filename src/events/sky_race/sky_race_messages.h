#pragma once

namespace zv {

struct StartSkyRaceEventMessage {};
struct EndSkyRaceEventMessage {};
/// The player has finished the season's last stage.
struct SkyRaceCompletedAllStageMessage {};

}  // namespace zv
