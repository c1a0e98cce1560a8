#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/field.h"
#include "engine/values/date_time.h"

namespace zv {

/// Base of every saved record. A record's `kCollection` is both its key on the device and its collection in the cloud.
struct BasePlayerComponent {
  virtual ~BasePlayerComponent() = default;

  /// The signed-in user that the record belongs to; absent (nil when stored) when there was none.
  std::optional<std::string> PlayerId;
  /// Unset until the first `Save`.
  DateTime LastSaveTime;

  /// The form of a user id that a record holds: none for an empty one.
  static std::optional<std::string> OwnerId(const std::string& playerId) {
    return playerId.empty() ? std::nullopt : std::optional(playerId);
  }

  static constexpr auto Fields = std::tuple{Field{"player_id", &BasePlayerComponent::PlayerId}.Cloud(),
                                            Field{"last_save_time", &BasePlayerComponent::LastSaveTime}.Cloud()};
};

}  // namespace zv
