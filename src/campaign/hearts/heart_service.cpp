#include "campaign/hearts/heart_service.h"

#include "campaign/hearts/heart_data_repository.h"
#include "playerdata/context/player_data_context.h"

namespace zv {

void HeartService::FillIfNeverFilled() {
  HeartDataRepository& hearts = PlayerDataContext::HeartData();
  if (hearts.PlayerData().CurrentHeart >= 0) return;
  hearts.PlayerData().CurrentHeart = DefaultMaxHeart();
  hearts.Save();
}

Task<> HeartService::Initialize() {
  FillIfNeverFilled();
  return BaseService::Initialize();
}

}  // namespace zv
