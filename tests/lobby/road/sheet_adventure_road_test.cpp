/*
 * Drives the lobby through scripted taps and waits to check how nodes on the adventure road are
 * claimed and how a newly won background is shown. The fixture supplies the road's configuration.
 * Each test then seeds a level, and some a saved record as well, before the main menu opens,
 * because both decide which nodes are still to be claimed. The transition tests share one check
 * that home is usable again, while the card tests attach a probe photo to the live menu and
 * inspect its effect directly.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/reveal_material.h"
#include "engine/render/subtree_effect.h"
#include "engine/ui/image.h"
#include "lobby/adventure/adventure_data_repository.h"
#include "lobby/adventure/adventure_service.h"
#include "lobby/backgrounds/adventure_background_view.h"
#include "lobby/backgrounds/adventure_card_photo.h"
#include "lobby/menu/screen_main_menu.h"
#include "playerdata/services/player_service.h"
#include "support/engine_test.h"
#include "support/lobby_test.h"

namespace zv {
namespace {

using enum AdventureBackgroundType;

/// A road of five nodes: the first background at 1, coins at 3, backgrounds at 5 and 7, and a placeholder at 9.
class AdventureRoadTest : public LobbyTest {
 protected:
  // The four configured nodes are listed out of level order and leave out the one at level 1, so
  // the tests also cover sorting and the supplied first node. One reward has the value 0 and
  // another is null, and neither may add to a claim.
  AdventureRoadTest() {
    SetRemoteConfig("adventure_common_remote_config", R"({"maxId": 5})");
    SetRemoteConfig("adventure_milestone_remote_config", R"({"nodes": [
      {"nodeId": 5, "nodeType": 1, "levelRequired": 9, "background": 100,
       "reward": [{"resourceType": 0, "resourceValue": 5}]},
      {"nodeId": 2, "levelRequired": 3,
       "reward": [{"resourceType": 4, "resourceValue": 0}, {"resourceType": 0, "resourceValue": 70}]},
      {"nodeId": 3, "nodeType": 1, "levelRequired": 5, "background": 2, "reward": null},
      {"nodeId": 4, "nodeType": 1, "levelRequired": 7, "background": 3,
       "reward": [{"resourceType": 0, "resourceValue": 30}]}]})");
  }

  static AdventureService& Adventure() { return PlayerService::AdventureService(); }
  Node& Background() { return *Shown("sheet_adventure/background"); }
  // Background() dereferences what it finds, so the sheet has to be shown before the effect is
  // read. A material on that effect is taken as the sign of a running reveal.
  bool IsRevealing() { return Shown("sheet_adventure") && Background().Get<SubtreeEffect>()->material; }

  /// A returning player who has just won bg_2, and has seen a transition before.
  void StartSkippableTransition() {
    PlayerAdventureCollection record;
    // Level 5 reaches node 3, which is missing from this list, so its claim wins bg_2. That node's
    // reward is null and node 2 is already claimed, so the script meets no reward window before
    // the card flies.
    record.ClaimedNodeIds = {1, 2};
    record.UnlockLoggedNodeIds = {1, 2, 3};
    record.HasSeenBackgroundTransition = true;
    Seed(record);
    SeedLevel(5);
    Drive("until screen_main_menu");
    Drive("until sheet_adventure_road 0.5\n until background_transition/card");
  }

  // Looks for what a finished or skipped transition could leave behind: a card, a reveal material,
  // a scaled background or a displaced bottom bar.
  void ExpectHomeAtRest() {
    Drive("gone input_blocker 1.5");
    EXPECT_FALSE(Shown("background_transition/card"));
    EXPECT_FALSE(IsRevealing());
    EXPECT_EQ(Background().LocalScale().x, 1);
    EXPECT_FALSE(Background().Get<AdventureBackgroundView>()->HasSkeleton());
    EXPECT_EQ(Shown("screen_main_menu/safe_area/bottom_bar")->AnchoredPosition(), Vec2(0));
    // Visiting the road, coming home and opening the settings proves that taps get through again,
    // which the positions alone would not show.
    Drive(
        "tap tab_road\n wait 1\n until card/in_use 0\n tap tab_home\n wait 1\n tap top_bar/settings\n until "
        "modal_setting");
  }
};

TEST_F(AdventureRoadTest, ClaimsEverythingReachedOnceAndForcesTheHighestRealBackground) {
  SeedLevel(9);
  Drive("until screen_main_menu");
  ASSERT_EQ(Adventure().Nodes().size(), 5u);
  // Nothing is claimed yet, so bg_2 is not owned and choosing it must change nothing.
  Adventure().SelectBackground(bg_2, AdventureBackgroundAction::use);
  EXPECT_EQ(Adventure().CurrentBackground(), none);

  // The coins of nodes 2, 4 and 5 are merged into one item, 70 + 30 + 5 = 105. The second call
  // finds nothing left to pay.
  EXPECT_EQ(Adventure().ClaimReachedNodes(AdventureClaimSource::tab_click),
            (std::vector<ResourceItem>{{ResourceType::money, 0, 105}}));
  EXPECT_TRUE(Adventure().ClaimReachedNodes(AdventureClaimSource::tab_click).empty());
  // Node 5, at level 9, is the highest one reached but only a placeholder, so the choice falls
  // back to bg_3 from level 7.
  EXPECT_EQ(Adventure().CurrentBackground(), bg_3);
  EXPECT_TRUE(Adventure().IsBackgroundOwned(bg_2) && Adventure().IsBackgroundNew(bg_2));
  EXPECT_FALSE(Adventure().IsBackgroundOwned(coming_soon));
  // Index 1 is the node at level 3 although the configuration lists another node first. Its
  // zero-valued item is left out of the tracking text.
  EXPECT_EQ(AdventureService::GetRewardTracking(Adventure().Nodes()[1]), "0_0_70");

  Adventure().SelectBackground(bg_3, AdventureBackgroundAction::use);
  RunFor(1);
  // The single event belongs to the background chosen by the claim. Neither the refused bg_2 nor
  // choosing bg_3 a second time adds one, whereas the unlocks count all five nodes, the
  // placeholder included.
  EXPECT_EQ(EventParams("analytics", "adventure_background_selected").size(), 1u);
  EXPECT_EQ(EventParams("analytics", "adventure_unlocked").size(), 5u);
}

TEST_F(AdventureRoadTest, TheFirstNodeIsClaimedSilentlyAndAChestShowsItsPrize) {
  SeedLevel(2);
  Drive("until sheet_adventure/play\n wait 3\n tap tab_road\n wait 0.5");
  EXPECT_EQ(Adventure().CurrentBackground(), bg_1);
  // Level 2 reaches only the first node, which has no prize to present, so the player is neither
  // blocked nor shown a reward window.
  EXPECT_FALSE(Shown("input_blocker") || Shown("modal_show_rewards"));

  Drive("scroll cell_1/chest\n wait 1");
  Drive("tap cell_1/chest\n until sheet_adventure_road/preview 1\n tap cell_1/chest\n gone preview 1");
  // The preview closes on a second tap on the chest, as above, and also on a tap elsewhere on the
  // screen.
  Drive("tap cell_1/chest\n until sheet_adventure_road/preview 1\n tap 30 600\n gone preview 1");
}

TEST_F(AdventureRoadTest, AfterAnUpdateTheHomeSheetShowsBeforeTheRoadTakesOver) {
  // Node 2 came with the update: the player has passed it, but the road has never shown it.
  PlayerAdventureCollection record;
  record.ClaimedNodeIds = {1};
  record.UnlockLoggedNodeIds = {1};
  Seed(record);
  SeedLevel(4);
  Drive("until sheet_adventure/play\n until input_blocker 1");
  // Takes away the effects played so far, so that the whoosh found later belongs to the road's
  // opening.
  SoundManager::TakePlayedEffects();
  RunFor(0.5f);
  // Input is already blocked here, yet the home sheet must stay in view for this half second
  // before the road replaces it.
  EXPECT_FALSE(Shown("sheet_adventure_road"));
  EXPECT_FALSE(UIService::GetTopModal());

  Drive("until sheet_adventure_road 3\n until modal_show_rewards\n wait 2\n tap claim\n gone input_blocker 3");
  EXPECT_THAT(SoundManager::TakePlayedEffects(), testing::Contains("ui_whoosh"));
  const std::vector<Value> claims = EventParams("analytics", "adventure_reward_claimed");
  // Being taken to the road claims once, and the event names that cause rather than a tap on the
  // tab.
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims.front()["source"].AsText(), "force_open");

  Drive("tap tab_home\n until sheet_adventure/play");
}

TEST_F(AdventureRoadTest, TheFirstTransitionCannotBeSkipped) {
  SeedLevel(5);
  // The marker starts at level 1 and has climbed to 5 by the time the reward window opens.
  Drive("until sheet_adventure/play\n until input_blocker 1\n until marker/level\n expect marker/level 1");
  Drive("until modal_show_rewards\n expect marker/level 5\n wait 2\n tap claim");
  // The tap lands while the card is in flight. Had it skipped the transition, the wait for the
  // reveal below would fail.
  Drive("until background_transition/card\n tap input_blocker");
  RunUntil([this] { return IsRevealing(); }, 3);
  RunFor(1.7f);
  ExpectHomeAtRest();
  EXPECT_TRUE(Adventure().HasSeenBackgroundTransition());
  // The claim, the transition and the later visits to both tabs share one load of this asset.
  EXPECT_EQ(AssetStore::LoadCount("Lobby_Bay"), 1);
}

TEST_F(AdventureRoadTest, ASkipDuringTheFlightLeavesNoCardBehind) {
  StartSkippableTransition();
  // The tap comes 0.2 seconds into the card's flight, before the reveal, so the card itself is
  // what has to be cleared away.
  Drive("wait 0.2\n tap input_blocker\n gone input_blocker 0.2");
  ExpectHomeAtRest();
}

TEST_F(AdventureRoadTest, ASkipDuringTheRevealBringsTheInterfaceBack) {
  StartSkippableTransition();
  RunUntil([this] { return IsRevealing(); }, 3);
  // By now the reveal is under way, so the skip must drop its material and also put the bottom bar
  // back at offset 0.
  Drive("wait 0.8\n tap input_blocker\n gone input_blocker 1");
  ExpectHomeAtRest();
}

TEST_F(AdventureRoadTest, ACardGreysARigByTheRevealMaterialAndAPictureByTheFilter) {
  SeedLevel(2);
  Drive("until screen_main_menu");
  auto& photo = Shown("screen_main_menu")->AddChild("probe").Add<AdventureCardPhoto>();
  // The same component is observed through all the cases, so whatever one background leaves on it
  // would show up in the next.
  const SubtreeEffect& effect =
      *photo.GetNode().GetInChildren<AdventureBackgroundView>()->GetNode().Get<SubtreeEffect>();
  struct Case {
    AdventureBackgroundType type;
    bool grey;
    bool revealMaterial;
    float filter;
  };
  // Rig and picture alternate, grey and plain, so each change has to undo the one before. Grey
  // bg_1 uses the material with filter 0, and grey bg_2 uses filter 1 with no material.
  for (const Case& c : {Case{bg_1, true, true, 0}, Case{bg_1, false, false, 0}, Case{bg_2, true, false, 1},
                        Case{bg_1, true, true, 0}, Case{bg_2, false, false, 0}}) {
    photo.SetBackground(*Adventure().GetBackground(c.type), c.grey);
    const auto reveal = std::dynamic_pointer_cast<const RevealMaterial>(effect.material);
    EXPECT_EQ(reveal != nullptr, c.revealMaterial) << NameOf(c.type) << c.grey;
    if (reveal) EXPECT_EQ(reveal->progress, 0);
    EXPECT_EQ(effect.material != nullptr, c.revealMaterial);
    EXPECT_EQ(effect.grey, c.filter) << NameOf(c.type) << c.grey;
  }
  photo.Release();
}

TEST_F(AdventureRoadTest, ABackgroundWhoseRigIsNotThereShowsItsStillPicture) {
  SeedLevel(2);
  Drive("until screen_main_menu");
  // A changed copy: it keeps the picture of bg_2 but names a rig that does not exist, which forces
  // the fallback.
  AdventureBackgroundRef background = *Adventure().GetBackground(bg_2);
  background.type = bg_4;
  background.skeleton = "no_such_rig";
  EXPECT_FALSE(background.HasSkeleton());
  auto& photo = Shown("screen_main_menu")->AddChild("probe").Add<AdventureCardPhoto>();
  photo.SetBackground(background, false);
  const auto& view = *photo.GetNode().GetInChildren<AdventureBackgroundView>();
  EXPECT_FALSE(view.HasSkeleton());
  const Image& picture = *view.GetNode().Find("image")->Get<Image>();
  EXPECT_TRUE(picture.IsEnabled() && picture.GetSprite()) << "the picture shows";
  photo.Release();
}

TEST_F(AdventureRoadTest, TheDevelopersReplayNeedsACardInSightAndTakesTheChosenReveal) {
  SeedLevel(2);
  Drive("until sheet_adventure/play\n wait 3");
  const LogCapture log;
  auto* menu = UIService::GetScreen<ScreenMainMenu>(ScreenType::screen_main_menu);
  ASSERT_TRUE(menu);
  // The home tab has no road card to start from, so the request ends in one log message and must
  // not leave input blocked.
  menu->TestBackgroundTransition(AdventureColorRevealMode::diagonal, false);
  RunFor(0.2f);
  EXPECT_EQ(log.Count("Mở tab Adventure và cuộn tới một card trước khi thử."), 1);
  EXPECT_FALSE(Shown("input_blocker"));

  Drive("tap tab_road\n wait 1");
  menu->TestBackgroundTransition(AdventureColorRevealMode::diagonal, false);
  RunUntil([this] { return IsRevealing(); }, 3);
  // The material has to carry both arguments of the call, the diagonal mode and the edge that is
  // not solid.
  const auto reveal = std::dynamic_pointer_cast<const RevealMaterial>(Background().Get<SubtreeEffect>()->material);
  ASSERT_TRUE(reveal);
  EXPECT_EQ(reveal->mode, RevealMode::Diagonal);
  EXPECT_FALSE(reveal->solidEdge);
  Drive("gone input_blocker 4");
  EXPECT_FALSE(IsRevealing());
}

}  // namespace
}  // namespace zv
