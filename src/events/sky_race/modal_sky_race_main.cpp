/*
 * Builds the sky-race screen: sky and clouds first, then the podium and the description plate, and
 * last the shared race layout with its title and info button. The hook that precedes the stage
 * info rewrites the description, which gives the goal while the race runs and the result once it
 * is finished.
 */
#include "events/sky_race/modal_sky_race_main.h"

#include "events/sky_race/sky_race_service.h"
#include "playerdata/services/player_service.h"
#include "ui/intro/modal_event_intro_tutorial.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

void OpenInfoModal() {
  UIService::OpenModal<ModalType::modal_sky_race_info>(nullptr, {.closeWhenClickOnBackDrop = true});
}

/// The trophies on a cloud, under a rainbow.
void AddPodium(Node& parent) {
  Node& podium = parent.AddChild("podium").At(0, 680);
  kit::Picture(podium, "rainbow", "Race/rainbow").At(0, 60).Sized(960, 496);
  kit::SunRays(podium, "rays", kWhite).At(0, 10).Sized(620, 620);
  for (const float x : {-390.0f, 390.0f, -130.0f, 130.0f}) kit::Picture(podium, "cloud", "Race/cloud").At(x, -130);
  kit::Picture(podium, "trophies", "Race/intro_prize").At(0, 20);
}

}  // namespace

void ModalSkyRaceMain::Build() {
  Node& node = GetNode();
  AddSky(node, 12);
  KeepUnderLanes(kit::Picture(node, "clouds", "Race/cloud_bank").SetPivot(anchor::kTop).At(0, -890).GetNode());
  AddPodium(node);

  Node& plate = kit::Picture(node, "header", "Race/holder").At(0, 460).Sized(1000, 130).GetNode();
  // Starts empty and is filled by ShowDescription, which uses it without a null check, so Build
  // has to come before any stage info.
  _description = kit::Label(plate, "description", {}, kit::Outlined(46)).Stretch(36, 14, 36, 24);
  BuildRace(Localized("sky_race_title"), kit::Tone::Purple, kSkyLook, &OpenInfoModal);
}

RaceEventService& ModalSkyRaceMain::EventService() const { return PlayerService::SkyRaceService(); }

void ModalSkyRaceMain::OnPreShowStageInfo() { ShowDescription(raceInfo); }

void ModalSkyRaceMain::ShowDescription(const RaceInfo& info) {
  // The goal is read for stage index 0, whatever stage the race has reached.
  _description->SetText(info.isFinish ? ResultText()
                                      : Localized("sky_race_goal", EventService().GetLevelRequireForStage(0)));
}

}  // namespace zv
