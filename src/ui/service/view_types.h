#pragma once

#include <optional>

#include "core/types/product_position.h"
#include "engine/navigation/view_key.h"
#include "engine/values/enum.h"

// A view is loaded from the asset store under the name of its value.
namespace zv {

ZV_ENUM(ModalType, modal_show_rewards, modal_confirm, modal_cheat, modal_win, modal_lose, modal_buy_heart,
        modal_mini_shop, modal_new_element, modal_setting, modal_starter_pack, modal_remove_ads, modal_no_internet,
        modal_buy_booster, modal_gift_code, modal_confirm_restart, modal_confirm_return_home, modal_new_booster,
        modal_account, modal_conflict_data, modal_setting_gameplay, modal_confirm_delete_account,
        modal_feature_unlocked, modal_win_streak_intro, modal_win_streak, modal_battle_pass, modal_battle_pass_purchase,
        modal_battle_pass_instruction, modal_battle_pass_new_season, modal_battle_pass_claim_bonus_bank,
        modal_force_update, modal_rate_us, modal_user_profile, modal_boat_race_main, modal_boat_race_banner,
        modal_pre_win, modal_user_stats, modal_sky_race_banner, modal_sky_race_main, modal_sky_race_info,
        modal_balloon_rise_main, modal_balloon_rise_intro, modal_chain_offer, modal_win_streak_banner,
        modal_balloon_rise_banner, modal_halloween_main, modal_halloween_info, modal_race_finding,
        modal_halloween_offer, modal_black_friday, modal_noti_permission);

ZV_ENUM(ActivityType, activity_toast, activity_fly_item, activity_loading, activity_time_up, activity_tutorial_hand,
        activity_booster_guide, activity_warningleveldifficulty, activity_warning_lose, activity_toast_short_reward);

ZV_ENUM(ScreenType, screen_main_menu);

ZV_ENUM(SheetType, sheet_shop, sheet_adventure, sheet_leaderboard, sheet_adventure_road);

// Each key is bound to its view next to the view's class (see `ViewBinding`), and opened only when it is.

template <auto Key>
concept OpensModal = std::same_as<decltype(Key), ModalType> && BoundTo<Key, Modal>;
template <auto Key>
concept OpensScreen = std::same_as<decltype(Key), ScreenType> && BoundTo<Key, Screen>;
template <auto Key>
concept OpensActivity = std::same_as<decltype(Key), ActivityType> && BoundTo<Key, Activity>;
template <auto Key>
concept OpensSheet = std::same_as<decltype(Key), SheetType> && BoundTo<Key, Sheet>;

class ScreenMainMenu;

/// The lobby, which the start-up and a change of account open from below it.
template <>
struct ViewBinding<ScreenType::screen_main_menu> : Declares<ScreenMainMenu, Screen> {};

class ModalCheat;
class ModalRemoveAds;
class ModalSettingGameplay;

/// The cheat panel, which the settings open in developer mode.
template <>
struct ViewBinding<ModalType::modal_cheat> : Declares<ModalCheat, Modal> {};

/// The settings in a level, which its screen opens.
template <>
struct ViewBinding<ModalType::modal_setting_gameplay> : Declares<ModalSettingGameplay, Modal> {};

/// The offer to remove ads, which a won level makes before the next one, from below the shop.
template <>
struct ViewBinding<ModalType::modal_remove_ads> : Declares<ModalRemoveAds, Modal, std::optional<ProductPosition>> {};

/// A modal key chosen at run time, among modals that take `Args`.
template <class Args = void>
using ModalKey = ViewKey<ModalType, Args>;

/// The names of the five view containers.
struct ContainerKey {
  static constexpr const char* kScreens = "Screens";
  static constexpr const char* kModals = "Modals";
  /// Modals that show above the ordinary ones.
  static constexpr const char* kModalPreview = "ModalPreview";
  /// Activities of a level.
  static constexpr const char* kActivities = "Activities";
  /// Toasts, flying items, the spinner and the tutorial hand.
  static constexpr const char* kActivitiesNotification = "ActivitiesNotification";
};

}  // namespace zv
