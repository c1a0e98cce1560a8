/*
 * Registers the general user interface: its configuration data, the activities, the confirmation
 * dialogs and the remaining modals, in that order from RegisterUi. The four confirmation dialogs
 * are each given a ModalConfirm::Content with their text keys and pictured steps, so their wording
 * is decided here. The other views are registered without content, by a type value or, for the
 * language picker, by an asset key.
 */
#include "app/catalog/catalog.h"
#include "commerce/notifications/modal_noti_permission.h"
#include "commerce/shop/modal_minishop.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/template.h"
#include "lobby/account/modal_account.h"
#include "lobby/settings/modal_setting.h"
#include "lobby/settings/modal_setting_gameplay.h"
#include "ui/animation/ui_setting.h"
#include "ui/fly_items/activity_fly_item.h"
#include "ui/localization/localize_config_data.h"
#include "ui/localization/modal_select_language.h"
#include "ui/modals/modal_confirm.h"
#include "ui/modals/modal_conflict_data.h"
#include "ui/modals/modal_force_update.h"
#include "ui/modals/modal_no_internet.h"
#include "ui/rewards/modal_show_rewards.h"
#include "ui/service/activity_loading.h"
#include "ui/toast/activity_toast.h"
#include "ui/toast/activity_toast_short_reward.h"

namespace zv {
namespace {

void RegisterConfiguration() {
  AddData<UISetting>(UISetting::kKey);
  AddData<LocalizeConfigData>(std::string(LocalizeConfigData::kAssetKey));
}

void RegisterActivities() {
  RegisterView<ActivityType::activity_toast>();
  RegisterView<ActivityType::activity_toast_short_reward>();
  RegisterView<ActivityType::activity_fly_item>();
  RegisterView<ActivityType::activity_loading>();
}

void RegisterConfirmations() {
  // Restarting and returning home cost the player the same things, so both dialogs take this one
  // list and cannot come to differ. Each step pairs a picture path with a text key.
  const std::vector<ModalConfirm::Step> costsOfGivingUp{{"Kit/icon_trophy", "confirm_lose_streak"},
                                                        {"Kit/icon_broken_heart", "confirm_lose_heart"}};
  // The only one of the four dialogs that sets costly; the other three leave it at the default
  // that Content declares, so a change of that default would reach all three. Its single step
  // names a picture and no text: the inner braces make one Step whose remaining members keep their
  // defaults.
  RegisterView<ModalType::modal_confirm>(ModalConfirm::Content{.titleKey = "confirm_title",
                                                               .descriptionKey = "confirm_description",
                                                               .confirmKey = "ok",
                                                               .cancelKey = "cancel",
                                                               .costly = false,
                                                               .steps = {{"Kit/icon_info"}}});
  // Shares its description key with the plain dialog above, so a change to that text shows in
  // both. What is particular to deleting an account is in the title, the confirm key and the
  // step's text.
  RegisterView<ModalType::modal_confirm_delete_account>(
      ModalConfirm::Content{.titleKey = "confirm_delete_title",
                            .descriptionKey = "confirm_description",
                            .confirmKey = "delete",
                            .cancelKey = "cancel",
                            .steps = {{"Kit/icon_warning", "confirm_no_undo"}}});
  // Here and in the return-home dialog the cancel key is confirm_play_on instead of cancel, so
  // declining is worded as going on with the game. The two dialogs differ only in their title,
  // description and confirm keys.
  RegisterView<ModalType::modal_confirm_restart>(ModalConfirm::Content{.titleKey = "confirm_restart_title",
                                                                       .descriptionKey = "confirm_restart_description",
                                                                       .confirmKey = "confirm_restart",
                                                                       .cancelKey = "confirm_play_on",
                                                                       .steps = costsOfGivingUp});
  RegisterView<ModalType::modal_confirm_return_home>(ModalConfirm::Content{.titleKey = "confirm_quit_title",
                                                                           .descriptionKey = "confirm_quit_description",
                                                                           .confirmKey = "confirm_quit",
                                                                           .cancelKey = "confirm_play_on",
                                                                           .steps = costsOfGivingUp});
}

void RegisterModals() {
  RegisterView<ModalType::modal_show_rewards>();
  RegisterView<ModalType::modal_conflict_data>();
  RegisterView<ModalType::modal_force_update>();
  RegisterView<ModalType::modal_mini_shop>();
  RegisterView<ModalType::modal_no_internet>();
  RegisterView<ModalType::modal_noti_permission>();
  RegisterView<ModalType::modal_account>();
  RegisterView<ModalType::modal_setting>();
  RegisterView<ModalType::modal_setting_gameplay>();
  // Added by its class and asset key instead of a ModalType value, so no ModalType registered here
  // leads to it.
  AddTemplate<ModalSelectLanguage>(ModalSelectLanguage::kAssetKey);
}

}  // namespace

void RegisterUi() {
  RegisterConfiguration();
  RegisterActivities();
  RegisterConfirmations();
  RegisterModals();
}

}  // namespace zv
