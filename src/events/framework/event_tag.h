#pragma once

#include <string_view>

namespace zv {

/// The cloud names of the fields that the records of several events share.
struct EventTag {
  static constexpr std::string_view TIME_START_EVENT = "time_start_event";
  static constexpr std::string_view IS_UNLOCK_EVENT = "is_unlock_event";
  static constexpr std::string_view IS_SHOW_TUTORIAL = "is_show_tutorial";
  static constexpr std::string_view LEGACY_EVENT_END_TIME = "legacy_event_end_time";
  static constexpr std::string_view IS_MIGRATED_LIVE_OPS = "is_migrated_live_ops";
  static constexpr std::string_view IS_OLD_USER_CHECKED = "is_old_user_checked";
  static constexpr std::string_view IS_OLD_USER_PENDING = "is_old_user_pending";
  static constexpr std::string_view OLD_USER_UNLOCK_LEVEL = "old_user_unlock_level";
};

}  // namespace zv
