/*
 * Changes balances through the player's money repository and tells the rest of the game. The
 * stored balance changes first and the messages follow, so a listener that asks for the balance
 * gets the new one. The ad network hears of each change last, with spending as a negative amount.
 */
#include "campaign/money/money_service.h"

#include "analytics/applovin_tracker.h"
#include "analytics/tracking/tracking_service.h"
#include "campaign/money/money_change.h"
#include "campaign/money/money_config.h"
#include "campaign/money/money_data_repository.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {

// May run again for an old player: the repository ignores the amount once a coin entry exists,
// even one of 0.
void MoneyService::Initialize() {
  const auto remote = MFirebaseRemoteConfig::GetLongValue(RemoteConfigParam::OPENING_COIN);
  PlayerDataContext::MoneyRepo().SetOpeningCoin(remote ? static_cast<int>(*remote)
                                                       : ConfigService::Get<MoneyConfig>().openingCoin);
  LogHelper::Log(remote ? "Load Opening Coin Remote Config" : "Load Opening Coin Local Config");
}

int MoneyService::GetMoney(MoneyType type) { return PlayerDataContext::MoneyRepo().GetMoney(type); }

bool MoneyService::IsHaveEnoughMoney(MoneyType type, int value) {
  return PlayerDataContext::MoneyRepo().IsHaveEnoughMoney(type, value);
}

// Without `isPub` only the messages are left out; the earned total and the ad network report still
// go ahead.
void MoneyService::AddMoney(MoneyType type, int value, bool isPub) {
  PlayerDataContext::MoneyRepo().AddMoney(type, value);
  if (type == MoneyType::coin) TrackingService::AddTotalGoldEarn(value);
  if (isPub) {
    WorldMessenger::Pub(MoneyChange{type});
    WorldMessenger::Pub(MoneyEarnMessage{type, value});
  }
  ApplovinTracker::LogVirtualMoneyTransaction(type, value);
}

void MoneyService::SubMoney(MoneyType type, int value) {
  PlayerDataContext::MoneyRepo().SubMoney(type, value);
  WorldMessenger::Pub(MoneyChange{type});
  // Carries the price, not the drop: spending 50 out of 30 leaves 0 and still publishes 50.
  WorldMessenger::Pub(MoneyUseMessage{type, value});
  ApplovinTracker::LogVirtualMoneyTransaction(type, -value);
}

}  // namespace zv
