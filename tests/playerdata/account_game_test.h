#pragma once

#include "campaign/level/campaign_data_repository.h"
#include "engine/serial/message_pack.h"
#include "platform/local/local_backend.h"
#include "platform/platform.h"
#include "playerdata/context/player_data_context.h"
#include "support/game_test.h"

namespace zv {

/// The whole game, for a guest at level 3.
class AccountGameTest : public GameTest {
 protected:
  void BootToLobby() {
    Prefs().SetString("player_campaign", ToBase64(WriteMessagePack(Value::Object({{"CurrentLevel", 3}}))));
    Drive("until screen_main_menu\n wait 3");
  }

  static int Level() { return PlayerDataContext::CampaignData().PlayerData().CurrentLevel; }
  static DocumentStore& Backend() { return Platform::Get().Backend().Documents(); }

  /// Waits for the toast, and then for it to go, since a second one meanwhile would be dropped.
  void ExpectToast(const std::string& text) {
    const auto isShown = [&] { return Drive("tree").contains(text); };
    RunUntil(isShown, 3);
    RunFor(5);
  }
};

}  // namespace zv
