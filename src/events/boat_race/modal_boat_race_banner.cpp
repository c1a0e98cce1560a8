#include "events/boat_race/modal_boat_race_banner.h"

#include "campaign/resources/show_item_rewards.h"
#include "core/assets/asset_service.h"
#include "core/messenger/world_messenger.h"
#include "events/boat_race/boat_race_service.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

constexpr const char* DESCRIPTION_TEXT =
    "Beat <color=#8BFE2E>{0} levels</color> faster than other players to win the prize!";

void PaintRiver(Node& picture) {
  AddWater(picture);
  kit::Picture(picture, "shore", AssetService::LoadBoatRaceBackgroundStage(0))
      .Anchor(anchor::kTop)
      .At(0, -100)
      .Sized(790, 368);
}

}  // namespace

void ModalBoatRaceBanner::Build() {
  BuildBanner("Vedo Ride", kit::Tone::Blue, kRiverLook, &PaintRiver);
  _description = kit::Label(*infoPlate, "description", {}, kit::kOverlay).Stretch(50, 30, 50, 44);
}

RaceEventService& ModalBoatRaceBanner::EventService() const { return PlayerService::BoatRaceService(); }

void ModalBoatRaceBanner::OnInitialize() {
  ModalRaceEventBanner::OnInitialize();
  PlayerService::BoatRaceService().TrackEventPopup();
  WorldMessenger::Sub<EndBoatRaceEventMessage>(this, &Modal::Close);
}

void ModalBoatRaceBanner::ShowStageInfo(const RaceBannerInfo& info) {
  const bool isFirstStage = info.nextStageIndex <= 0;
  rewardRoot->SetActive(!isFirstStage);
  _description->GetNode().SetActive(isFirstStage);
  if (isFirstStage) {
    _description->SetText(fmt::format(DESCRIPTION_TEXT, info.levelRequire));
  } else {
    actionButton->SetText(fmt::format("Stage {}", info.nextStageIndex + 1));
    rewardView->ShowData(info.nextReward);
  }
}

}  // namespace zv
