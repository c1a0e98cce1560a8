#pragma once

#include <string>
#include <string_view>

#include "engine/serial/field.h"
#include "engine/values/date_time.h"

namespace zv {

/// Base of every saved record. A record's `kCollection` is both its key on the device and its collection in the cloud.
struct BasePlayerComponent {
  virtual ~BasePlayerComponent() = default;

  /// The signed-in user that the record belongs to; empty when there was none.
  std::string PlayerId;
  /// Unset until the first `Save`.
  DateTime LastSaveTime;

  static constexpr auto Fields = std::tuple{Field{"player_id", &BasePlayerComponent::PlayerId}.Cloud(),
                                            Field{"last_save_time", &BasePlayerComponent::LastSaveTime}.Cloud()};
};

}  // namespace zv
