#pragma once

#include "engine/values/enum.h"

namespace zv {

/// Every sound and tune. A value's name is its clip's asset key, letter for letter.
ZV_ENUM(SoundEffectName, none, block_select, block_release, tap, win_level, reward, booster_use, fail_level,
        revive_level, music_bg, element_frozen1, element_frozen2, truck_clear, truck_come, booster_freezer,
        booster_magnet, element_lock_key, truck_stop, bg_music, stall_finish, cat, cow, dog, goat, hose, duck, capybara,
        chicken, sheep, coin_collect, confetti, win_complete, path_full, bgm_gameplay, bgm_lobby, box_finish_cat,
        box_finish_chicken, box_finish_cow, box_finish_dog, box_finish_duck, box_finish_goat, box_finish_hourse,
        box_finish_pig, box_finish_sheep, footstep, hit_animal, warning, win_streak_1, win_streak_2, win_streak_3,
        win_streak_4, win_streak_5, color_lock_complete, count_lock_complete, lock_and_key_complete, frozen_reduce,
        frozen_complete, battle_pass_1, battle_pass_2, battle_pass_3, battle_pass_4, rope_break, wood_box_break,
        towel_throw, barrier, pre_win, ui_iap_gold, ui_pathfull_continue, ingame_animal_stuck, ui_button,
        ui_buy_booster, ui_hardlevel_alert, ui_levelcomplete_coin_get, ui_levelcomplete_coin_spawn, ui_scene_whoosh_in,
        ui_scene_whoosh_out, ui_whoosh, ui_win_logo, ui_booster_to_ui, ui_battlepass_key_progress,
        ui_battlepass_key_get, ui_winstreak_crown_plus1, ui_winstreak_crown_progress, ui_winstreak_crown_multiplier,
        ingame_animal_footstep, ingame_hit_animal, ingame_hit_animal_stall, booster_addpath, ingame_pig_stall_completed,
        duster_play);

}  // namespace zv
