#pragma once

#include "campaign/level/player_campaign_collection.h"
#include "engine/navigation/containers.h"
#include "engine/serial/message_pack.h"
#include "engine/serial/serializer.h"
#include "engine/ui/text.h"
#include "engine/values/bytes.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "ui/overlay/loading_screen.h"
#include "ui/service/ui_service.h"

namespace zv {

/// The game at rest in the lobby, with no modal open.
class SharedUiTest : public GameTest {
 protected:
  void SetUp() override {
    PlayerCampaignCollection campaign;
    campaign.PlayerId = "seeded";
    campaign.CurrentLevel = 2;
    Prefs().SetString(campaign.kCollection, ToBase64(ToMessagePack(campaign)));
    Boot();
    RunUntil([] { return !LoadingScreen::Instance().IsShowing(); });
    Settle();
    Await(UIService::CloseAllModalsAsync());
  }

  /// Lets any transition end.
  void Settle() { RunFor(0.5f); }
  void Tap(const std::string& name) {
    Drive("tap " + name);
    Settle();
  }
  static int ModalCount(std::string_view container = ContainerKey::kModals) {
    return ViewContainer::Named<ModalContainer>(container).Count();
  }
  /// Empty when it is not shown.
  std::string TextOf(std::string_view name) {
    const Node* node = Shown(name);
    return node ? node->GetInChildren<Text>()->GetText() : "";
  }
  /// A fresh node over the lobby.
  static Node& Stage() {
    return ViewContainer::Named<ActivityContainer>(ContainerKey::kActivities).GetNode().AddChild("stage");
  }
};

inline constexpr ResourceItem kCoins{ResourceType::money, 0, 1250};

}  // namespace zv
