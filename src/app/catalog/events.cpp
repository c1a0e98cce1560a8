/*
 * Registers the views of the race and balloon events. Both intros use one shared tutorial modal:
 * the view type names the event, and the `EventIntroContent` given with it supplies the title and
 * steps.
 */
#include "app/catalog/catalog.h"
#include "campaign/lose/streak_at_stake.h"
#include "engine/assets/template.h"
#include "events/balloon_rise/balloon_rise_lose_progress.h"
#include "events/balloon_rise/modal_balloon_rise_banner.h"
#include "events/balloon_rise/modal_balloon_rise_main.h"
#include "events/boat_race/modal_boat_race_banner.h"
#include "events/boat_race/modal_main_boat_race.h"
#include "events/race/views/modal_race_finding.h"
#include "events/sky_race/modal_sky_race_banner.h"
#include "events/sky_race/modal_sky_race_main.h"
#include "ui/intro/modal_event_intro_tutorial.h"

namespace zv {
namespace {

void RegisterRaces() {
  RegisterView<ModalType::modal_race_finding>();
  RegisterView<ModalType::modal_boat_race_banner>();
  RegisterView<ModalType::modal_boat_race_main>();
  RegisterView<ModalType::modal_sky_race_banner>();
  RegisterView<ModalType::modal_sky_race_main>();
  // Each step pairs a picture key with a text key, and the steps stand in the order of the list.
  // Three pairs make three steps.
  RegisterView<ModalType::modal_sky_race_info>(
      EventIntroContent{.titleKey = "sky_race_info_title",
                        .steps = {{"Race/intro_levels", "sky_race_info_levels"},
                                  {"Race/intro_race", "sky_race_info_race"},
                                  {"Race/intro_prize", "sky_race_info_prize"}}});
}

void RegisterBalloonRise() {
  RegisterView<ModalType::modal_balloon_rise_banner>();
  RegisterView<ModalType::modal_balloon_rise_main>();
  // Added under a plain string key, as it is not registered by a view type.
  AddTemplate<BalloonRiseLoseProgress>(std::string(kBalloonStreakProgressView));
  // Unlike the sky race intro, this one also sets a warning text.
  RegisterView<ModalType::modal_balloon_rise_intro>(
      EventIntroContent{.titleKey = "balloon_rise_intro_title",
                        .steps = {{"Race/intro_levels", "balloon_rise_intro_levels"},
                                  {"BalloonRise/intro_rise", "balloon_rise_intro_rise"},
                                  {"ChestDisplay_Atlas/chest_5", "balloon_rise_intro_chests"}},
                        .warningKey = "balloon_rise_intro_warning"});
}

}  // namespace

void RegisterEvents() {
  RegisterRaces();
  RegisterBalloonRise();
}

}  // namespace zv
