#include "app/catalog/catalog.h"
#include "campaign/boosters/modal_buy_booster.h"
#include "campaign/boosters/modal_new_booster.h"
#include "campaign/hearts/modal_buy_heart.h"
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

void RegisterLevelPopups() {
  AddTemplate<ModalPreWin>(NameOf(ModalType::modal_pre_win));
  AddTemplate<ModalWin>(NameOf(ModalType::modal_win));
  AddTemplate<ModalLose>(NameOf(ModalType::modal_lose));
  AddTemplate<ModalNewElement>(NameOf(ModalType::modal_new_element));
  AddTemplate<ActivityTimeUp>(NameOf(ActivityType::activity_time_up));
  AddTemplate<ActivityWarningLevelDifficulty>(NameOf(ActivityType::activity_warningleveldifficulty));
  AddTemplate<ActivityBoosterGuide>(NameOf(ActivityType::activity_booster_guide));
}

void RegisterBoosters() {
  AddTemplate<ModalBuyBooster>(NameOf(ModalType::modal_buy_booster));
  AddTemplate<ModalNewBooster>(NameOf(ModalType::modal_new_booster));
}

void RegisterHearts() { AddTemplate<ModalBuyHeart>(NameOf(ModalType::modal_buy_heart)); }

void RegisterTutorials() { AddTemplate<ActivityTutorialHand>(NameOf(ActivityType::activity_tutorial_hand)); }

}  // namespace

void RegisterCampaign() {
  RegisterLevelPopups();
  RegisterBoosters();
  RegisterHearts();
  RegisterTutorials();
}

}  // namespace zv
