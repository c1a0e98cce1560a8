#include "app/catalog/catalog.h"
#include "core/config/app_config_loader.h"
#include "events/boat_race/boat_race_service.h"
#include "events/sky_race/sky_race_service.h"

namespace zv {
namespace {

void RegisterRaces() {
  AppConfigLoader::Add<RaceBotNameConfigData>();
  AppConfigLoader::Add<BoatRaceConfigData>();
  AppConfigLoader::Add<SkyRaceConfigData>();
}

}  // namespace

void RegisterEvents() { RegisterRaces(); }

}  // namespace zv
