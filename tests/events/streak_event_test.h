#pragma once

#include "campaign/level/campaign_service.h"
#include "campaign/money/money_service.h"
#include "core/time/time_service.h"
#include "lobby/menu/screen_main_menu.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "ui/shared_ui_test.h"

namespace zv {

/// For the events that wins in a row drive. The player is at level 2, where nothing else claims the lobby, and it is
/// Wednesday 10:00: the win streak's season ends in 38 hours, and the balloon's in 70.
class StreakEventTest : public SharedUiTest {
 protected:
  void SetUp() override { options.now = DateTime(2026, 1, 7, 10); }

  /// Boots into the lobby with that remote record, and leaves its popups alone.
  void Start(std::string_view key, std::string record) {
    PlayerCampaignCollection campaign;
    campaign.PlayerId = "seeded";
    campaign.CurrentLevel = 2;
    Seed(campaign);
    SetRemoteConfig(key, std::move(record));
    Boot();
    RunUntil([] { return !LoadingScreen::Instance().IsShowing(); });
    RunFor(1);
  }

  static void EndLevel(auto& event, EndGameStatus status, bool acted = true) {
    PlayerService::CampaignService().SetHasPlayerActedThisLevel(acted);
    event.HandleResultAfterEndLevel(status);
  }
  /// As after a level.
  void ReenterLobby() {
    Await(UIService::CloseAllModalsAsync());
    Await(UIService::CloseScreenAsync(false));
    Await(UIService::OpenScreenAsync<ScreenType::screen_main_menu>(false));
  }
  void SkipHours(int hours) { Drive(fmt::format("clock +{}\n wait 2", hours * 3600)); }
  void Dismiss(std::string_view modal) {
    Drive(fmt::format("until {0}\n wait 2.5\n tap 20 700\n gone {0} 3\n wait 0.3", modal));
  }
  std::vector<Value> Reported(std::string_view name) {
    RunFor(1);
    return EventParams("analytics", name);
  }
  static int CoinsHeld() { return MoneyService::GetMoney(MoneyType::coin); }
};

}  // namespace zv
