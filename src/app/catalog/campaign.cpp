#include "app/catalog/catalog.h"
#include "campaign/boosters/booster_config_data.h"
#include "campaign/boosters/modal_buy_booster.h"
#include "campaign/boosters/modal_new_booster.h"
#include "campaign/hearts/heart_config_data.h"
#include "campaign/hearts/modal_buy_heart.h"
#include "campaign/level/campaign_config_data.h"
#include "campaign/level/game_theme_config.h"
#include "campaign/level/win_reward_multiplier_config.h"
#include "campaign/lose/activity_time_up.h"
#include "campaign/lose/modal_lose.h"
#include "campaign/money/money_config.h"
#include "campaign/new_element/modal_new_element.h"
#include "campaign/new_element/new_element_config_data.h"
#include "campaign/screen/activity_booster_guide.h"
#include "campaign/screen/activity_warning_level_difficulty.h"
#include "campaign/tutorial/activity_tutorial_hand.h"
#include "campaign/tutorial/tutorial_config_data.h"
#include "campaign/unlock/unlock_feature_config_data.h"
#include "campaign/win/modal_pre_win.h"
#include "campaign/win/modal_win.h"
#include "core/config/app_config_loader.h"
#include "engine/assets/template.h"

namespace zv {
namespace {

void RegisterLevelTables() {
  AppConfigLoader::Add<CampaignConfigData>();
  AppConfigLoader::Add<GameThemeConfig>();
  AppConfigLoader::Add<NewElementConfigData>();
  AppConfigLoader::Add<WinRewardMultiplierConfigData>();
  AppConfigLoader::Add<MoneyConfig>();
  AppConfigLoader::Add<UnlockFeatureConfigData>();
}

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
  AppConfigLoader::Add<BoosterConfigData>();
  AddTemplate<ModalBuyBooster>(NameOf(ModalType::modal_buy_booster));
  AddTemplate<ModalNewBooster>(NameOf(ModalType::modal_new_booster));
}

void RegisterHearts() {
  AppConfigLoader::Add<HeartConfigData>();
  AddTemplate<ModalBuyHeart>(NameOf(ModalType::modal_buy_heart));
}

void RegisterTutorials() {
  AppConfigLoader::Add<TutorialConfigData>();
  AddTemplate<ActivityTutorialHand>(NameOf(ActivityType::activity_tutorial_hand));
}

}  // namespace

void RegisterCampaign() {
  RegisterLevelTables();
  RegisterLevelPopups();
  RegisterBoosters();
  RegisterHearts();
  RegisterTutorials();
}

}  // namespace zv
