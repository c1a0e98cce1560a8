/*
 * Gathers the string keys of a race's stored record as compile-time constants, with no behaviour
 * of its own. A key ties a stored value to its field, so a changed text no longer matches records
 * written under the old one.
 */
#pragma once

#include <string_view>

namespace zv {

/// The cloud names of the fields of a race's record and of its bots.
struct RaceTag {
  // The texts in this struct are all different; two fields of one record under the same text would
  // collide.
  static constexpr std::string_view STAGE_INDEX = "stage_index";
  static constexpr std::string_view BOTS = "bots";
  static constexpr std::string_view EVENT_INDEX = "event_index";
  static constexpr std::string_view PLAYER_PROGRESS = "player_progress";
  static constexpr std::string_view LAST_PROGRESS = "last_progress";
  static constexpr std::string_view FINISH_RANK = "finish_rank";
  static constexpr std::string_view REWARD_CLAIMED = "reward_claimed";
  static constexpr std::string_view STAGE_STARTED = "stage_started";
  static constexpr std::string_view STAGE_FINISHED = "stage_finished";
  static constexpr std::string_view LOBBY_LAST_PROGRESS = "lobby_last_progress";
  static constexpr std::string_view TOTAL_PROCESS = "total_process";
  static constexpr std::string_view FIRE_END_EVENT = "fire_end_event";
  static constexpr std::string_view TOTAL_PLAY_STAGE = "total_play_stage";
  static constexpr std::string_view TOTAL_PLAY_TIME = "total_play_time";
  static constexpr std::string_view LOBBY_LAST_RANK = "lobby_last_rank";
  // This, COMPLETE_TIME, BOT_NAME and AVATAR_ID match the bot fields that RaceOpponents fills when
  // it draws a field.
  static constexpr std::string_view BOT_TYPE = "bot_type";
  static constexpr std::string_view PROGRESS = "progress";
  static constexpr std::string_view COUNTER = "counter";
  static constexpr std::string_view COMPLETE_TIME = "complete_time";
  static constexpr std::string_view BOT_NAME = "bot_name";
  static constexpr std::string_view AVATAR_ID = "avatar_id";
  static constexpr std::string_view BANNER_SHOWN = "banner_shown";
};

/// The sky race's own.
struct SkyRaceTag {
  // Neither text here occurs in RaceTag, so both sets can name fields of one record.
  static constexpr std::string_view LEVEL_COUNT_PLAY = "level_count_play";
  static constexpr std::string_view LEVEL_COUNT_WIN = "level_count_win";
};

}  // namespace zv
