/*
 * Fills in the sky-race version of the race banner: its title, colours and backdrop, the service
 * it reads and the reward it shows. Initializing it reports a banner popup to analytics and
 * subscribes it to the end-of-race message, so that a banner still open when the race ends closes
 * itself.
 */
#include "events/sky_race/modal_sky_race_banner.h"

#include "analytics/event_arguments.h"
#include "campaign/resources/show_item_rewards.h"
#include "core/messenger/world_messenger.h"
#include "events/sky_race/sky_race_service.h"
#include "playerdata/services/player_service.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

void PaintSky(Node& picture) {
  AddSky(picture, 5);
  kit::Picture(picture, "rainbow", "Race/rainbow").At(0, 20).Sized(1100, 568);
  kit::Picture(picture, "clouds", "Race/cloud_bank").At(0, -300).Sized(1100, 288);
}

}  // namespace

void ModalSkyRaceBanner::Build() { BuildBanner(Localized("sky_race_title"), kit::Tone::Purple, kSkyLook, &PaintSky); }

RaceEventService& ModalSkyRaceBanner::EventService() const { return PlayerService::SkyRaceService(); }

void ModalSkyRaceBanner::OnInitialize() {
  ModalRaceEventBanner::OnInitialize();
  PlayerService::SkyRaceService().TrackEventPopup(EventPopupName::banner);
  WorldMessenger::Sub<EndSkyRaceEventMessage>(this, &ModalEventBanner::ForceClose);
}

// Of the banner info, only the next reward is used here.
void ModalSkyRaceBanner::ShowStageInfo(const RaceBannerInfo& info) { rewardView->ShowData(info.nextReward); }

}  // namespace zv
