#pragma once

#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/money/money_service.h"
#include "playerdata/services/player_service.h"
#include "support/board_test.h"

namespace zv {

/// The whole game, on a small board that stands in for any level.
class CampaignTest : public BoardTest {
 protected:
  static VarUrizlevelData SmallFarm() { return Farm({Pen("RRRRBBBB"), Pen("BBBBRRRR"), Pen()}); }

  /// The level after it gets the same board.
  void PlayLevel(int id, VarUrizlevelData level = SmallFarm()) {
    level.id = id;
    Play(level);
    level.id = id + 1;
    PlayerService::RemoteLevels()[id + 1] = std::make_shared<const VarUrizlevelData>(level);
    Drive("gone activity_warningleveldifficulty");
  }

  void Jam() {
    Campaign().LoseLevel();
    Drive("until activity_time_up\n wait 0.6");
  }
  /// A button of the revive offer.
  void Choose(std::string_view button) {
    Drive(fmt::format("tap activity_time_up/{}\n gone activity_time_up", button));
  }
  /// Turns down the revive and the warning of the heart at stake, and waits for the lose popup.
  void Decline() {
    Drive("tap activity_time_up/close\n until lose_heart 1\n wait 0.6");
    Choose("close");
    Drive("until modal_lose\n wait 1");
  }

  /// Analytics events wait in a queue, so this lets it drain first.
  std::vector<Value> Reported(std::string_view name) {
    RunFor(3);
    return EventParams("analytics", name);
  }

  static int CoinsHeld() { return MoneyService::GetMoney(MoneyType::coin); }
  static int HeartsHeld() { return PlayerService::HeartService().GetValueHeart(); }
};

}  // namespace zv
