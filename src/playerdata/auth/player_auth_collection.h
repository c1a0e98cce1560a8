#pragma once

#include <optional>
#include <string>

#include "core/time/time_service.h"
#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// Who plays, and on which device. By the device, a cloud save is recognised as another one's.
struct PlayerAuthCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_AUTH;

  std::optional<std::string> PlayerName;
  std::optional<std::string> DeviceId;
  std::optional<std::string> DeviceModel;
  DateTime RegisterTime = TimeService::CurrentTime();
  bool IsRename = false;
  std::optional<std::string> Email;
  /// False while the choice between the device's save and the cloud's is open.
  bool IsSelectedConflictData = true;

  /// A new player: a name unless one was given, this device, and now.
  void OnRegister();
  /// This device's identifier and model.
  void StampDevice();

  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"PlayerName", &PlayerAuthCollection::PlayerName}.Cloud(),
      Field{"DeviceId", &PlayerAuthCollection::DeviceId}.Cloud(),
      Field{"DeviceModel", &PlayerAuthCollection::DeviceModel}.Cloud(),
      Field{"RegisterTime", &PlayerAuthCollection::RegisterTime}.Cloud(),
      Field{"IsRename", &PlayerAuthCollection::IsRename}.Cloud(), Field{"Email", &PlayerAuthCollection::Email}.Cloud(),
      Field{"IsSelectedConflictData", &PlayerAuthCollection::IsSelectedConflictData});
};

}  // namespace zv
