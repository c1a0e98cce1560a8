#pragma once

#include "campaign/level/player_campaign_collection.h"
#include "engine/navigation/containers.h"
#include "lobby/profile/user_profile_collection.h"
#include "support/game_test.h"
#include "ui/service/ui_service.h"

namespace zv {

/// The whole game, for a player who starts in the lobby.
class LobbyTest : public GameTest {
 protected:
  void SeedLevel(int level) {
    PlayerCampaignCollection campaign;
    campaign.CurrentLevel = level;
    Seed(campaign);
  }

  /// Spares the player the profile popup.
  void SeedOpenedProfile() {
    UserProfileCollection profile;
    profile.IsProfileOpened = true;
    Seed(profile);
  }

  /// Boots to the home sheet, with the road cut down to its first node so that it does not open by itself.
  void EnterHome(int level) {
    SeedLevel(level);
    SetRemoteConfig("adventure_common_remote_config", R"({"maxId": 1})");
    Drive("until sheet_adventure/play\n wait 2");
  }

  /// Closes popups until no more come, and gives their keys. Two that are open at once are a failure.
  std::vector<std::string> DismissPopups() {
    constexpr float kLongestGapSeconds = 2;
    constexpr std::size_t kMostPopups = 20;
    std::vector<std::string> keys;
    RunFor(kLongestGapSeconds);
    while (keys.size() < kMostPopups) {
      Modal* popup = UIService::GetTopModal(ContainerKey::kModalPreview);
      if (!popup) popup = UIService::GetTopModal();
      if (!popup) break;
      // An event explains itself on top of its own modal.
      const int expected = popup->Key().ends_with("_intro") || popup->Key().ends_with("_info") ? 2 : 1;
      EXPECT_LE(popup->GetNode().GetInParents<ModalContainer>()->Count(), expected) << popup->Key();
      keys.push_back(popup->Key());
      // This one has no way out but through its event's modal, which is what continues the queue.
      if (popup->Key() == NameOf(ModalType::modal_win_streak_banner)) {
        Drive("tap modal_win_streak_banner/action");
      } else {
        popup->Close();
      }
      RunFor(kLongestGapSeconds);
    }
    return keys;
  }
};

}  // namespace zv
