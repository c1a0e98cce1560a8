#include "playerdata/auth/player_auth_collection.h"

#include "platform/device_info.h"
#include "platform/platform.h"

namespace zv {

void PlayerAuthCollection::OnRegister() {
  if (PlayerName.value_or("").empty()) PlayerName = fmt::format("Player_{0}", TimeService::CurrentTime().UnixSeconds());
  const DeviceInfo& device = Platform::Get().Device();
  DeviceId = device.Id;
  DeviceModel = device.Model;
  RegisterTime = TimeService::CurrentTime();
}

}  // namespace zv
