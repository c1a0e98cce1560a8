/*
 * Plays the tutorials the way a player would and checks the pointing hand, the lifted boxes and
 * the reported statuses. A test starts a level, either a small built one or a shipped one, then
 * taps boxes directly or follows the hand, and finally reads the statuses in the order they were
 * sent. Those statuses add up over the whole test, including restarts, which is how a lesson that
 * wrongly starts twice would show.
 */
#include "campaign/boosters/booster_service.h"
#include "campaign/level/campaign_messages.h"
#include "campaign/money/money_service.h"
#include "campaign/tutorial/tutorial_service.h"
#include "core/helpers/camera_helper.h"
#include "core/messenger/world_messenger.h"
#include "core/scene/sorting_layers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "playerdata/services/player_service.h"
#include "support/board_test.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

using Texts = std::vector<std::string>;
constexpr char kHand[] = "activity_tutorial_hand/hand";

class TutorialTest : public BoardTest {
 protected:
  // Set in the constructor, which GoogleTest runs before SetUp, so the flag is in place before the
  // fixture is set up.
  TutorialTest() { showsTutorials = true; }

  // Builds three mixed pens and an empty one, boxes 0 to 3, with eight animals of each colour. The
  // id decides which level's tutorial applies, while the board stays the same.
  void PlayAt(int level) {
    VarUrizlevelData farm = Farm({Pen("RRRRBBBB"), Pen("BBBBGGGG"), Pen("GGGGRRRR"), Pen()});
    farm.id = level;
    Play(farm);
  }
  void PlayShippedLevel(int level) {
    // Boots only when no level is loaded, so a test can call this again for its next level.
    if (!ZizoVazaGamePlayManager::Current()) BootToLobby();
    Campaign().SetLevel(level);
    Restart();
  }
  /// Touches whatever is under the fingertip.
  void FollowHand() {
    // The hand's parent marks the fingertip. Its y counts from the other edge than the tap command
    // does, so it is flipped: on a screen 1000 high, a tip at 300 is tapped at 700.
    const Vec2 tip = UIService::ScreenPointOf(*Shown(kHand)->Parent());
    Drive(fmt::format("tap {:.0f} {:.0f}\n wait 1", tip.x, CameraHelper::GameCamera().ScreenSize().y - tip.y));
  }
  void ClaimBooster() {
    Drive("until modal_new_booster\n wait 1\n tap modal_new_booster/close\n until new_booster");
    // The hand must stay away while the new booster is still being shown, and is awaited only
    // after that.
    EXPECT_FALSE(Shown(kHand));
    Drive(fmt::format("until {}", kHand));
  }
  Texts Statuses() {
    // Events leave their queue one at a time.
    RunFor(2);
    Texts statuses;
    for (const Value& event : EventParams("analytics", "tutorial"))
      statuses.push_back(event["tutorial_status"].AsText());
    return statuses;
  }
  static bool HasShown(TutorialType type) { return PlayerService::TutorialService().HasShowTut(type); }
  // Judges by the first renderer alone, taking a box as lifted when that one is on the tutorial
  // layer.
  static bool IsLifted(int box) {
    return Box(box).GetAllRenderers().front()->SortingLayerName() == SortingLayers::kTutorial;
  }
};

TEST_F(TutorialTest, FollowingTheHandWinsTheFirstLevel) {
  for (const char* hint : {"Tap the box to sort the animal", "Send animals to the box of the same animals"}) {
    Drive(fmt::format("until {}\n wait 2\n expect hint {}", kHand, hint));
    // Both hints point at box 0, so the same tap answers each of them; the two clicks in the
    // statuses below are these taps.
    EXPECT_LT(glm::distance(Vec2(Shown(kHand)->Parent()->Position()), Vec2(Box(0).GetNode().Position())), 0.01f);
    Tap(0);
  }
  EXPECT_FALSE(Shown(kHand));
  EXPECT_FALSE(Shown("black_cover_noblock"));
  RunUntil([] { return !Campaign().IsPlaying(); });
  EXPECT_EQ(Campaign().CurrentLevelIndex(), 2);
  EXPECT_TRUE(HasShown(TutorialType::control_level_1));
  EXPECT_EQ(Statuses(), (Texts{"start", "interaction_box_click", "interaction_box_click", "complete"}));
}

TEST_F(TutorialTest, AModalOverTheHandIsLeftUncoveredAndTheLessonGoesOnAfterIt) {
  Drive(
      fmt::format("until {}\n wait 2\n tap game_play_screen/settings\n until modal_setting_gameplay\n wait 1", kHand));
  EXPECT_FALSE(Shown(kHand) || Shown("activity_tutorial_hand/hint_box"));
  Drive("tap modal_setting_gameplay/title\n tap modal_setting_gameplay/close\n gone modal_setting_gameplay\n wait 0.1");
  EXPECT_TRUE(Shown(kHand) && Shown("activity_tutorial_hand/hint_box"));
  // The second hint follows this single tap, so the step was resumed where it stood and not lost
  // with the modal.
  Tap(0);
  Drive("wait 1\n expect hint Send animals to the box of the same animals");
}

TEST_F(TutorialTest, TheHandLeavesTheReviveOfferAloneAndComesBackWithTheRevive) {
  PlayAt(2);
  Step(2);
  // Pays for the revive bought below; without coins the purchase could not bring the level back.
  MoneyService::AddMoney(MoneyType::coin, 1000);
  Campaign().LoseLevel();
  Drive("until activity_time_up\n wait 1");
  EXPECT_FALSE(Shown(kHand));
  Drive("tap activity_time_up/buy\n gone activity_time_up\n wait 0.5");
  EXPECT_TRUE(Shown(kHand) && IsLifted(0) && IsLifted(1));
  Tap(1);
  EXPECT_FALSE(Shown(kHand));
}

TEST_F(TutorialTest, AControlStepWaitsForOneOfItsTwoBoxesAlsoAfterARestart) {
  PlayAt(2);
  Restart();
  Step(2);
  EXPECT_TRUE(IsLifted(0) && IsLifted(1) && !IsLifted(2));
  // Box 2 is not lifted, so tapping it must leave the step waiting.
  Tap(2);
  EXPECT_TRUE(Shown(kHand));
  Tap(1);
  EXPECT_FALSE(Shown(kHand) || IsLifted(0) || IsLifted(1));

  // The level has now been started three times, yet the statuses hold one start: a restart
  // mid-lesson continues it, and one after completion does not offer it again.
  Restart();
  Step(2);
  EXPECT_EQ(Statuses(), (Texts{"start", "interaction_box_click", "complete"}));
}

TEST_F(TutorialTest, QuittingTakesTheHandAwayAndSavesNothing) {
  PlayAt(2);
  EXPECT_TRUE(Shown(kHand));
  LeaveToLobby();
  EXPECT_FALSE(Shown(kHand));

  // The abandoned lesson does not reopen on this restart. Tapping box 0 would otherwise count as a
  // click, but the statuses still end at the first start.
  Restart();
  Tap(0);
  EXPECT_FALSE(Shown(kHand));
  EXPECT_FALSE(HasShown(TutorialType::control_level_2));
  EXPECT_EQ(Statuses(), Texts{"start"});
}

TEST_F(TutorialTest, ARemoteStepWithoutItsBoxGivesUp) {
  SetRemoteConfig("tutorial_remote_config", R"({"tutorialConfigs": [{
      "tutorialType": "control_level_1", "levelUnlock": 3, "featureUnlock": "none",
      "unlockConditions": [{"unlockCondition": "start_level"}],
      "tutorialSteps": [{"tutorialStep": "booster_pointer_level", "param1": 7}]}]})");
  // The board has boxes 0 to 3, so the step's 7 matches none. The lesson must then complete
  // without a tap instead of holding the player.
  PlayAt(3);
  RunFor(1.5f);
  EXPECT_EQ(Statuses(), (Texts{"start", "complete"}));
}

TEST_F(TutorialTest, TheShuffleIsPresentedPointedAtAndSpentOnABox) {
  PlayShippedLevel(8);
  EXPECT_TRUE(Shown("shuffle/lock"));
  ClaimBooster();
  // While the hand points at the shuffle, the undo button cannot be reached, and the drive reports
  // that by throwing.
  EXPECT_THROW(Drive("tap undo/button"), DriveError);
  // The first touch picks the shuffle and leaves the count at 3; the second, on a box, spends one.
  FollowHand();
  Drive("expect shuffle/count 3");
  ASSERT_TRUE(Shown(kHand));
  FollowHand();
  Drive("expect shuffle/count 2");
  EXPECT_FALSE(Shown(kHand));
  EXPECT_EQ(Statuses(),
            (Texts{"start", "interaction_received", "interaction_pointer_click", "interaction_shuffle", "complete"}));
}

void OpenAConfirmation() { UIService::OpenModalConfirm({}); }

TEST_F(TutorialTest, TheNewBoosterWaitsForAModalThatIsStillOpening) {
  BootToLobby();
  Campaign().SetLevel(8);
  // Ahead of the tutorial, so that "Modals" is in the middle of a push when the booster is to be presented.
  const Subscription opener = WorldMessenger::Sub<StartLevelMessage>(&OpenAConfirmation, 100);
  Restart();
  Drive("until modal_new_booster 5");
  EXPECT_NE(UIService::GetModal(ModalType::modal_confirm), nullptr) << "under the new booster";
  Drive("wait 1\n tap modal_new_booster/close\n until new_booster");
}

TEST_F(TutorialTest, EveryOtherBoosterIsUsedInItsTutorial) {
  const std::tuple<int, BoosterType, std::string> lessons[] = {{4, BoosterType::EXTRA_CAPACITY, "extra_capacity"},
                                                               {12, BoosterType::UNDO, "undo"},
                                                               {16, BoosterType::REMOVE_ITEM, "remove_item"}};
  for (const auto& [level, booster, name] : lessons) {
    SCOPED_TRACE(name);
    PlayShippedLevel(level);
    ClaimBooster();
    // Undo has one more pointed step ahead of its use. The stock is read after it, so that the
    // difference covers exactly one use.
    if (booster == BoosterType::UNDO) FollowHand();
    const int stock = PlayerService::BoosterService().GetCount(booster);
    FollowHand();
    EXPECT_EQ(PlayerService::BoosterService().GetCount(booster), stock - 1);
    EXPECT_FALSE(Shown(kHand) || Shown("black_cover_block"));
    // Statuses of the earlier lessons are still in the list, so only the last one is compared.
    EXPECT_EQ(Statuses().back(), "complete");
  }
}

TEST_F(TutorialTest, TheOverlayLetsOnlyItsHoleBeTapped) {
  PlayAt(3);
  int clicks = 0;
  Await(UIService::ShowHandPointToItem({.focusSize = {200, 200},
                                        .focusPos = UIService::ScreenPointOf(*Shown("game_play_screen/settings")),
                                        .clickAction = [&clicks] { ++clicks; }}));
  // Box 0 lies outside the hole, so this tap must reach neither the board nor the click action;
  // the one click comes from the hole.
  Tap(0);
  Drive("tap activity_tutorial_hand/hole");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Campaign().HasPlayerActedThisLevel());
}

}  // namespace
}  // namespace zv
