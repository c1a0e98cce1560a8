/*
 * Builds the boat race banner and chooses what it says. Build puts the invitation text and the
 * base class's reward view in one banner, and ShowStageInfo later shows one and hides the other.
 */
#include "events/boat_race/modal_boat_race_banner.h"

#include "campaign/resources/show_item_rewards.h"
#include "core/assets/asset_service.h"
#include "core/messenger/world_messenger.h"
#include "events/boat_race/boat_race_service.h"
#include "playerdata/services/player_service.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

// Passed to BuildBanner as the painter. It uses scenery 0 whichever stage comes next.
void PaintRiver(Node& picture) {
  AddWater(picture);
  kit::Picture(picture, "shore", AssetService::LoadBoatRaceBackgroundStage(0))
      .Anchor(anchor::kTop)
      .At(0, -100)
      .Sized(790, 368);
}

}  // namespace

void ModalBoatRaceBanner::Build() {
  BuildBanner(Localized("boat_race_title"), kit::Tone::Blue, kRiverLook, &PaintRiver);
  // Starts empty, since the level it mentions is known only in ShowStageInfo.
  _description = kit::Label(*infoPlate, "description", {}, kit::kOverlay).Stretch(50, 30, 50, 44);
}

RaceEventService& ModalBoatRaceBanner::EventService() const { return PlayerService::BoatRaceService(); }

void ModalBoatRaceBanner::OnInitialize() {
  ModalRaceEventBanner::OnInitialize();
  PlayerService::BoatRaceService().TrackEventPopup();
  WorldMessenger::Sub<EndBoatRaceEventMessage>(this, &ModalEventBanner::ForceClose);
}

void ModalBoatRaceBanner::ShowStageInfo(const RaceBannerInfo& info) {
  // Indexes count from 0: at 0 the player reads the invitation, while at 1 the reward is shown and
  // the button names stage 2. A negative index counts as the first stage too.
  const bool isFirstStage = info.nextStageIndex <= 0;
  rewardRoot->SetActive(!isFirstStage);
  _description->GetNode().SetActive(isFirstStage);
  if (isFirstStage) {
    _description->SetText(Localized("boat_race_invite", info.levelRequire));
  } else {
    actionButton->SetText(Localized("boat_race_stage_button", info.nextStageIndex + 1));
    rewardView->ShowData(info.nextReward);
  }
}

}  // namespace zv
