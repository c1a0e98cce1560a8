/*
 * Fills in a new player's record with a registration time, a default name and the device it is
 * played on.
 */
#include "playerdata/auth/player_auth_collection.h"

#include "platform/device_info.h"
#include "platform/platform.h"

namespace zv {

void PlayerAuthCollection::OnRegister() {
  RegisterTime = TimeService::CurrentTime();
  // An empty name counts as none: at Unix second 1700000000 such a player becomes
  // Player_1700000000.
  if (PlayerName.value_or("").empty()) PlayerName = fmt::format("Player_{0}", RegisterTime.UnixSeconds());
  StampDevice();
}

void PlayerAuthCollection::StampDevice() {
  const DeviceInfo& device = Platform::Get().Device();
  DeviceId = device.Id;
  DeviceModel = device.Model;
}

}  // namespace zv
