/*
 * Registers the campaign's views by type, so that the UI can open them by the same type.
 * `RegisterCampaign` reports the campaign figures and then runs one small function per subject:
 * level pop-ups, boosters, hearts and tutorials. `RegisterView` gets the type as a template
 * argument, so a misspelt type fails at compile time.
 */
#include "app/catalog/catalog.h"
#include "campaign/boosters/modal_buy_booster.h"
#include "campaign/boosters/modal_new_booster.h"
#include "campaign/hearts/modal_buy_heart.h"
#include "campaign/level/campaign_figures.h"
#include "campaign/lose/activity_time_up.h"
#include "campaign/lose/modal_lose.h"
#include "campaign/new_element/modal_new_element.h"
#include "campaign/screen/activity_booster_guide.h"
#include "campaign/screen/activity_warning_level_difficulty.h"
#include "campaign/tutorial/activity_tutorial_hand.h"
#include "campaign/win/modal_pre_win.h"
#include "campaign/win/modal_win.h"
#include "engine/assets/template.h"

namespace zv {
namespace {

// Both modals and activities belong here; the enum in front of the value tells which kind a view
// is.
void RegisterLevelPopups() {
  RegisterView<ModalType::modal_pre_win>();
  RegisterView<ModalType::modal_win>();
  RegisterView<ModalType::modal_lose>();
  RegisterView<ModalType::modal_new_element>();
  RegisterView<ActivityType::activity_time_up>();
  RegisterView<ActivityType::activity_warningleveldifficulty>();
  RegisterView<ActivityType::activity_booster_guide>();
}

void RegisterBoosters() {
  RegisterView<ModalType::modal_buy_booster>();
  RegisterView<ModalType::modal_new_booster>();
}

void RegisterHearts() { RegisterView<ModalType::modal_buy_heart>(); }

void RegisterTutorials() { RegisterView<ActivityType::activity_tutorial_hand>(); }

}  // namespace

void RegisterCampaign() {
  ReportCampaignFigures();
  RegisterLevelPopups();
  RegisterBoosters();
  RegisterHearts();
  RegisterTutorials();
}

}  // namespace zv
