/*
 * Plays whole levels from the lobby to a win, a loss or a failed load, and checks what the board,
 * the path, the campaign and the log report. A test lays out its level as strings with one
 * character per slot, plays it, moves or taps boxes by index, and lets engine time pass before it
 * reads the result. Cars leave from the end of a box's string, so RRRRBBBB sends out its four B
 * first. The fixture counts wins and losses over the whole test, across repeated Play calls and
 * restarts, so expectations on them are cumulative.
 */
#include "board/builder/pool_key.h"
#include "board/level/level_crypto.h"
#include "board/models/box_model.h"
#include "board/models/long_item_model.h"
#include "campaign/boosters/booster_handler.h"
#include "campaign/boosters/booster_service.h"
#include "campaign/screen/activity_booster_guide.h"
#include "core/messenger/world_messenger.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/text_asset.h"
#include "engine/render/line_renderer.h"
#include "engine/serial/message_pack.h"
#include "play/containers/complete_box_fx.h"
#include "play/input/input_manager.h"
#include "play/items/long_item_controller.h"
#include "play/manager/win_rush_state.h"
#include "play/messages/board_messages.h"
#include "play/path/path_warning_outline_controller.h"
#include "playerdata/services/player_service.h"
#include "support/board_test.h"
#include "ui/overlay/transition_ui.h"
#include "ui/scene/navigation_helper.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

using Kind = ItemElementKind;

// Solved in three moves: the B of box 0 go to the empty box 2, the R of box 1 fill up box 0, and
// the B of box 1 then fill up box 2. The id matters to tests of rules that depend on the level
// number.
VarUrizlevelData TwoColours(int id = 0) {
  VarUrizlevelData level = Farm({Pen("RRRRBBBB"), Pen("BBBBRRRR"), Pen()});
  level.id = id;
  return level;
}

/// Nothing takes what the first three boxes send out.
VarUrizlevelData Jam() {
  // Tapping boxes 0, 1 and 2 sends out four B, four G and four Y, which is 12 on a path for 12.
  // The boxes they left then end in R, R and C, and boxes 3 and 4 are still full. The extra pen at
  // index 5 does not relieve the jam; it comes into use with the extra holder revive.
  return Farm({Pen("RRRRBBBB"), Pen("RRRRGGGG"), Pen("CCCCYYYY"), Pen("BBBBCCCC"), Pen("GGGGYYYY"), ExtraPen()});
}

class GamePlayTest : public BoardTest, public Tracked {
 protected:
  void SetUp() override {
    BootToLobby();
    WorldMessenger::Sub<StateChangeMessage>(this, [this](const StateChangeMessage& change) {
      // The comparison adds 0 or 1, so a state that is entered twice shows up as 2 and a test can
      // tell "once" from "at least once".
      losses += change.NewState == GameState::Lose;
      wins += change.NewState == GameState::Win;
    });
  }

  /// Returns as the jam is noticed.
  void PlayIntoJam() {
    // The pause comes before the loss: on return the path stands still, losses has not gone up
    // yet, and an undo, a magnet or a restart can still prevent it.
    Play(Jam());
    for (const int box : {0, 1, 2}) Tap(box);
    RunUntil([] { return Path().IsPaused(); });
  }

  // The revive is given after the loss has been announced and its activity closed, so losses is 1
  // from here on and a test can check that it stays there.
  void PlayIntoRevive(ReviveType type) {
    PlayIntoJam();
    RunUntil([this] { return losses == 1; });
    RunFor(1);
    Await(UIService::CloseActivity(ActivityType::activity_time_up, false));
    Campaign().Revive(type);
  }

  // Expects one failed load in the log, so it suits a test that fails a single time. It waits for
  // the manager to go and for the transition to end, because the menu is not settled before both
  // have happened.
  void ExpectBackInLobby() {
    RunUntil([] { return !ZizoVazaGamePlayManager::Current() && !TransitionUI::Instance().IsTransitioning(); });
    EXPECT_TRUE(Shown("screen_main_menu"));
    EXPECT_EQ(LogCount("Load level 2 thất bại"), 1);
  }

  int losses = 0;
  int wins = 0;
};

TEST_F(GamePlayTest, ThreeTapsWinOnceASecondAfterTheLastCompletion) {
  Play(TwoColours());
  double lastCompletion = 0;
  WorldMessenger::Sub<BoxCompletedMessage>(this, [&] { lastCompletion = Time::Now(); });
  Move(0);
  Move(1);
  RunFor(3);
  // The first tap on box 1 gave its four R to box 0; this one sends the four B that lay beneath
  // them to box 2, where the B from box 0 are waiting, and that completes the last set.
  Move(1);
  RunUntil([this] { return wins > 0; });
  EXPECT_NEAR(Time::Now() - lastCompletion, 1, 0.05);
  // Leaves time for a second win message, which would make wins 2 and could move the campaign on
  // by two levels.
  RunFor(5);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Campaign().CurrentLevelIndex(), kQuietLevel + 1);
  // Each completed box is counted with the campaign, which reports none of the two colours left unsolved.
  const std::vector<Value> ends = EventParams("analytics", "level_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["total_items"], 2);
  EXPECT_EQ(ends[0]["unsolved_items"], 0);
}

TEST_F(GamePlayTest, ANullBoxBuildsNothingAndTheBoxesAfterItKeepTheirPlaces) {
  VarUrizlevelData level = TwoColours();
  // The gap goes through MessagePack as well, so the null has to survive both writing and reading.
  // Records are now RRRRBBBB, null, BBBBRRRR and the empty pen, which is why the moves below use 0
  // and 2 instead of 0 and 1.
  level.boxes.insert(level.boxes.begin() + 1, std::nullopt);
  Play(FromMessagePack<VarUrizlevelData>(ToMessagePack(level)));
  EXPECT_EQ(Board().ContainerOfRecord(1), nullptr);
  // Four records give three boxes. Contents and Move go by record index, so the second real box is
  // still found under 2.
  EXPECT_EQ(Board().Boxes().size(), 3);
  EXPECT_EQ(Contents(2), "BBBBRRRR");
  EXPECT_FALSE(ZizoVazaGamePlayManager::levelContext->IsHaveExtraBox);

  Move(0);
  Move(2);
  RunFor(3);
  Move(2);
  RunUntil([this] { return wins > 0; });
  EXPECT_EQ(Campaign().CurrentLevelIndex(), kQuietLevel + 1);
}

TEST_F(GamePlayTest, ARestartTakesTheLastBoardsBurstsAlong) {
  Play(TwoColours());
  Move(0);
  Move(1);
  // Restarts while a burst is still alive under the level root; without this wait the check after
  // the restart could pass with nothing to clear away.
  RunUntil([] { return Board().LevelRoot().GetInChildren<ZizoVazaCompleteBoxFx>() != nullptr; });
  Restart();
  EXPECT_EQ(Board().LevelRoot().GetInChildren<ZizoVazaCompleteBoxFx>(), nullptr);
}

// With a capacity of 3, four single cars are cut to three. Two long cars take two places each, so
// one goes and the other does not fit in the single place left. Four cars roped into one group go
// together or not at all, so none leaves, and that refusal is the one logged.
TEST_F(GamePlayTest, ATapSendsOutOnlyWhatThePathHasRoomFor) {
  BoxData roped = With(Pen("RRRRBBBB"), Kind::Connected, {4, 5, 6, 7});
  // Slots 4 to 7 share one group id, which ties the four B into a single unit.
  for (ItemSlotData& slot : roped.itemSlots) slot.connectedGroupId = 1;
  const struct {
    BoxData box;
    int occupied;
  } cases[] = {{Pen("RRRRBBBB"), 3}, {Pen("RRRRbbbb"), 2}, {roped, 0}};
  for (const auto& [box, occupied] : cases) {
    Play(Farm({box}, 3));
    Tap(0);
    EXPECT_EQ(Path().OccupiedCount(), occupied);
  }
  EXPECT_EQ(LogCount("Tap blocked on Box_8s_Bottom"), 1);
}

TEST_F(GamePlayTest, AJamWarnsRefusesTapsAndIsLostOnce) {
  PlayIntoJam();
  Tap(3);
  Drive("until activity_toast 1\n wait 0.3\n expect activity_toast Max capacity\n expect PathCounter 12/12");
  // Two samples 0.2 seconds apart must differ, which shows that the warning outline is being
  // animated and not merely switched on.
  const float opacity = Board().WarningOutline()->LR()->Alpha();
  RunFor(0.2f);
  EXPECT_NE(Board().WarningOutline()->LR()->Alpha(), opacity);
  EXPECT_EQ(losses, 0);
  // The loss follows the jam after a delay, so it is still absent above and has come by now. The
  // log count shows that it is not announced a second time.
  RunFor(3);
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(LogCount("GAME OVER"), 1);
}

// An undo takes back the four Y of the last tap, so the path falls from 12 to 8 and the countdown
// to the loss has to stop. The second half jams, undoes and jams again, to check that the last jam
// gets a whole countdown of its own.
TEST_F(GamePlayTest, AnUndoInTimeCancelsTheLossAndTheNextJamHasItsFullWait) {
  PlayIntoJam();
  Undo();
  Step();
  Drive("expect PathCounter 8/12");
  EXPECT_EQ(Contents(2), "CCCCYYYY");
  RunFor(4);
  EXPECT_EQ(losses, 0);

  Tap(2);
  RunUntil([] { return Path().IsPaused(); });
  Undo();
  Tap(2);
  RunUntil([] { return Path().IsPaused(); });
  // Measured from the latest pause, no loss has come after 1.5 seconds and one has after 2.5. Time
  // left over from the jam that was undone must not shorten this.
  RunFor(1.5f);
  EXPECT_EQ(losses, 0);
  RunFor(1);
  EXPECT_EQ(losses, 1);
}

// Three jams in one test, none of which may end in a loss: a magnet clears the first, a restart
// drops the second and leaving for the lobby drops the third. The waits after each are long enough
// for a countdown that was still running to reach its end.
TEST_F(GamePlayTest, TheLossWaitsForAMagnetAndIsDroppedWithItsLevel) {
  PlayIntoJam();
  RunFor(1);
  // Comes one second into the countdown. The four seconds that follow outlast both the magnet and
  // the rest of the wait, so a loss that was merely postponed would show up.
  Magnet();
  RunFor(4);
  EXPECT_FALSE(Path().IsPaused());
  EXPECT_LT(Path().OccupiedCount(), 12);

  PlayIntoJam();
  Restart();
  RunFor(3);
  PlayIntoJam();
  RunFor(1.5f);
  LeaveToLobby();
  RunFor(3);
  EXPECT_EQ(losses, 0);
}

TEST_F(GamePlayTest, ACapacityReviveGetsThePathMovingAgain) {
  PlayIntoRevive(ReviveType::AddCapacity);
  // Taken while the path has just been revived, as the baseline for the movement check. The two
  // added places turn 12/12 into 12/14, and the first car must then cover more than 10 units in
  // three seconds.
  const float distance = Path().Items()[0]->DistanceTraveled();
  RunFor(3);
  Drive("expect PathCounter 12/14");
  EXPECT_GT(Path().Items()[0]->DistanceTraveled(), distance + 10);
  EXPECT_EQ(losses, 1);
}

// Four of the 12 stranded cars park in the new box and leave 8 on the path. The box does not count
// as complete, so a tap can send the four out again and bring the path back to 12.
TEST_F(GamePlayTest, AHolderReviveAddsABoxThatTakesCarsAndNeverCompletes) {
  PlayIntoRevive(ReviveType::SpawnExtraHolder);
  // Two frames are enough for the box to exist while its entrance animation is still near the
  // start; after settling, the scale must be exactly 1.
  Step(2);
  const Node& body = Box(5).Model().GetNode();
  EXPECT_LT(body.LocalScale().x, 0.5f) << "it pops in";
  Settle();
  EXPECT_EQ(body.LocalScale(), Vec3(1));
  RunFor(3);
  EXPECT_EQ(Box(5).ItemCount(), 4);
  EXPECT_FALSE(Box(5).IsComplete());
  EXPECT_EQ(Path().OccupiedCount(), 8);
  Tap(5);
  EXPECT_EQ(Path().OccupiedCount(), 12);
}

// The first tap sends four B, the second two R, six in all. Box 1 is full and box 0 now ends in G,
// so none of them can park. The undo must fetch the two R and leave the four B of the earlier tap
// on the path.
TEST_F(GamePlayTest, UndoWithdrawsOnlyTheLastTapsCars) {
  Play(Farm({Pen("GGRRBBBB"), Pen("GGGGGGYY")}));
  Tap(0);
  RunFor(0.2f);
  Tap(0);
  ASSERT_EQ(Path().OccupiedCount(), 6);
  Undo();
  Settle();
  EXPECT_EQ(Contents(0), "GGRR....");
  EXPECT_EQ(Path().ItemCount(), 4);
  EXPECT_EQ(Path().OccupiedCount(), 4);
}

TEST_F(GamePlayTest, UndoFetchesCarsFromOtherBoxesAndFromOtherSlotsOfTheirOwn) {
  Play(TwoColours());
  Move(0);
  ASSERT_EQ(Contents(2), "BBBB....");
  // Here the cars have already parked in another box, so they must be taken out of it again.
  // Afterwards undo is blocked until there is something new to take back.
  Undo();
  EXPECT_EQ(Contents(0) + Contents(2), "RRRRBBBB........");
  EXPECT_TRUE(BoosterHandler::IsUndoBlocked);

  // The two B leave slots 6 and 7 and return to their own box, which packs them into slots 0 and
  // 1. Undo has to put them back into the slots they came from, and the item count guards against
  // their being listed twice.
  Play(Farm({Pen("......BB"), Pen("RRRRGGGG")}));
  Move(0);
  ASSERT_EQ(Contents(0), "BB......");
  ASSERT_TRUE(ZizoVazaGamePlayManager::CheckUndoSlotAvailable());
  Undo();
  EXPECT_EQ(Contents(0), "......BB");
  EXPECT_EQ(Box(0).ItemCount(), 2);
}

TEST_F(GamePlayTest, UndoIsRefusedForATakenSlotAfterAGarageAndOutOfACompleteBox) {
  // The two B from box 0 join six B in box 3 and make a full set of eight, which cannot be taken
  // apart again.
  Play(Farm({Pen("RRRRRRBB"), Pen("GGGGGGRR"), Barn("YY"), Pen("BBBBBB")}));
  Move(0);
  EXPECT_TRUE(BoosterHandler::IsUndoBlocked) << "its cars have completed a box";

  Play(Farm({Pen("GGRRRRBB"), Pen("GGGGGGRR"), Barn("YY")}));
  // The two R find no place at first, since box 0 is full. When box 0 then sends out its two B,
  // the R move into slots 6 and 7. Undo would have to return the B to those slots, so it is not
  // blocked as such but has no room.
  Move(1);
  Move(0);
  ASSERT_EQ(Contents(0), "GGRRRRRR");
  EXPECT_FALSE(BoosterHandler::IsUndoBlocked);
  EXPECT_FALSE(ZizoVazaGamePlayManager::CheckUndoSlotAvailable());
  // Opening the garage blocks undo outright, whether or not there are free slots.
  Tap(2);
  EXPECT_TRUE(BoosterHandler::IsUndoBlocked);
}

// The level holds eight cars of every colour, so the path decides the choice: the four B there are
// taken together with the four B in box 3. The C above them move down to the front, and 32 of the
// 40 cars remain.
TEST_F(GamePlayTest, TheMagnetClearsAColourFromPathAndBoxesAndPrefersThePath) {
  Play(Jam());
  Move(0);
  std::vector<RemoveItemCompletionMessage> removals;
  WorldMessenger::Sub<RemoveItemCompletionMessage>(this, [&](const auto& removal) { removals.push_back(removal); });
  Magnet();
  // Tapped while the magnet is at work. Had the tap been accepted, four G would be on the path at
  // the end instead of none.
  Tap(1);
  RunFor(2.2f);
  ASSERT_EQ(removals.size(), 1);
  EXPECT_EQ(removals[0].Color, ItemColor::Blue);
  EXPECT_EQ(removals[0].RemovedSlotCount, 8);
  EXPECT_EQ(Contents(3), "CCCC....");
  EXPECT_EQ(Path().OccupiedCount(), 0) << "and the tap meanwhile was ignored";
  EXPECT_EQ(Board().ActiveItems().size(), 32);
  EXPECT_FALSE(Shown("magnet"));
}

// A colour qualifies when what can be reached makes up a full set and no stray is left behind.
// Cars behind a passage count towards the set, cars in a locked glass stall do not.
TEST_F(GamePlayTest, TheMagnetTakesOnlyGroupsThatLeaveTheLevelSolvable) {
  // An R hidden under a blue towel. In the sixth case it is a ninth R inside a locked stall: the
  // eight open ones would make a set, but taking them would leave this one without partners, so
  // the magnet is refused.
  BoxData towel = With(Pen("R"), Kind::Covered, {0});
  towel.itemSlots[0].coverColor = ItemColor::Blue;
  const struct {
    std::vector<BoxData> boxes;
    bool isAvailable;
  } cases[] = {
      {{Pen("RRRR"), Pen("rrrr")}, true},
      {{Pen("RRRR"), Pen("RR")}, false},
      {{Pen("RRRRRR"), Pen("r.r")}, false},
      {{Pen("RRRR"), Locked(Pen("RRRR"), BoxHolderType::Glass_Stall, 1)}, false},
      {{Pen("RRRR"), Locked(Pen("RRRR"), BoxHolderType::Passage, 1)}, true},
      {{Pen("RRRR"), Pen("RRRR"), Locked(towel, BoxHolderType::Glass_Stall, 1)}, false},
      {{Pond("RRR", 6), Pond("RRR", 6)}, true},
      {{Pond("RR", 6), Pond("RR", 4)}, false},
  };
  for (int index = 0; const auto& [boxes, isAvailable] : cases) {
    Play(Farm(boxes));
    EXPECT_EQ(ZizoVazaGamePlayManager::CheckRemoveItemBoosterAvailable(), isAvailable) << "case " << index;
    ++index;
  }
}

TEST_F(GamePlayTest, TheMagnetPeelsTowelsOffAndLeavesTheirAnimalsInPlay) {
  // Eight purple towels form the set that the magnet takes, while the cars beneath are four R and
  // four B. Box 1 needs one finished set to open, so its lock shows the moment at which the towels
  // are counted.
  BoxData towels = With(Pen("RRRRBBBB"), Kind::Covered, {0, 1, 2, 3, 4, 5, 6, 7});
  for (ItemSlotData& slot : towels.itemSlots) slot.coverColor = ItemColor::Purple;
  Play(Farm({towels, Locked(Pen(), BoxHolderType::Glass_Stall, 1)}));
  Magnet();
  RunFor(1.5f);
  EXPECT_TRUE(Shown("magnet") && Path().IsPaused());
  EXPECT_TRUE(Box(1).IsLocked()) << "towels count only once they have flown";

  RunFor(1);
  EXPECT_FALSE(Shown("magnet"));
  EXPECT_FALSE(Box(1).IsLocked());
  EXPECT_EQ(Contents(0), "RRRRBBBB");
  Move(0);
  EXPECT_EQ(Contents(1), "BBBB....");

  Restart();
  Magnet();
  RunFor(1);
  // Cuts the magnet off while towels are in flight. The restarted level must show all eight covers
  // again, and a second magnet must be able to run to its end with them.
  Restart();
  EXPECT_EQ(Contents(0), "PPPPPPPP");
  Magnet();
  RunFor(2.5f);
  EXPECT_EQ(Contents(0), "RRRRBBBB") << "towels that were left in flight serve again";
}

TEST_F(GamePlayTest, AShuffleTapIsSpentOnlyOnABoxThatItChanges) {
  // Boxes 1 to 4 are refused for different reasons: one colour only, empty, a barn, and locked.
  // Box 0 has two colours and is open, so a shuffle changes it.
  Play(Farm({Pen("RRRRBBBB"), Pen("GGGG"), Pen(), Barn("RB"), Locked(Pen("RRBB"), BoxHolderType::Glass_Stall, 1)}));
  BoosterService& boosters = PlayerService::BoosterService();
  boosters.AddBooster(BoosterType::SHUFFLE, 2);
  // Read after the two are added, because the player may have had some before; the test then
  // relies on the difference alone.
  const int owned = boosters.GetCount(BoosterType::SHUFFLE);
  InputManager::ActiveContext = TouchContext::BoosterShuffle;
  for (const int refused : {1, 2, 3, 4}) Tap(refused);
  // A refused tap leaves the shuffle mode on, spends nothing and does not count as an action, so
  // the player can go on to choose another box.
  EXPECT_EQ(InputManager::ActiveContext, TouchContext::BoosterShuffle);
  EXPECT_FALSE(Campaign().HasPlayerActedThisLevel());

  Tap(0);
  EXPECT_EQ(Contents(0), "BBBBRRRR");
  EXPECT_EQ(boosters.GetCount(BoosterType::SHUFFLE), owned - 1);
  EXPECT_EQ(Path().OccupiedCount(), 0);
  EXPECT_EQ(InputManager::ActiveContext, TouchContext::Normal);
  EXPECT_TRUE(Campaign().HasPlayerActedThisLevel());
}

// The shuffle starts moving the cars within box 1, and the undo sends them home before that jump
// is over. A jump that kept running would pull the car away from slot 7 of box 0 again.
TEST_F(GamePlayTest, AnUndoDuringAShuffleJumpStillPutsTheCarsBack) {
  Play(Farm({Pen("RRRRRRBB"), Pen("GGBB")}));
  // Holds on to the very car from slot 7, so that its position can be followed through both boxes.
  const ItemRef car(Box(0).GetReservation(7));
  Move(0);
  ASSERT_EQ(car->AssignedBox(), &Box(1));
  Box(1).Shuffle();
  Undo();
  RunFor(1);
  EXPECT_LT(glm::distance(Vec2(car->GetNode().LocalPosition()), Vec2(Box(0).GetSlotLevelPos(7))), 0.01f);
}

// Two long cars count as four places. In a tunnel the position jumps from the end of the road to
// its start while the distance travelled keeps growing, so the lap has to be worked out with a
// remainder.
TEST_F(GamePlayTest, ALongCarCountsTwoAndComesBackThroughATunnel) {
  VarUrizlevelData level = Farm({Pen("GGGGrrrr"), Pen("BBBBBBYY")});
  level.pathType = PathType::Tunnel;
  Play(level);
  Move(0);
  Drive("expect PathCounter 4/12");
  const ItemRef car = Path().Items().at(0);
  const BakedPath& road = Path().Path();
  RunUntil([&] { return car->DistanceTraveled() >= road.TotalLength(); });
  EXPECT_LT(glm::distance(Vec2(car->GetNode().LocalPosition()), Vec2(road.Positions().front())), 1);

  // Out of the tunnel, each segment keeps to the road, so the two fold at a bend.
  const ZizoVazaLongItemModel& model = *Ref(dynamic_cast<ZizoVazaLongItemController&>(*car).LongModel());
  const float half = car->ExtraCenterSpacing();
  // The two segments sit half a spacing ahead of and behind the centre. Only between half and the
  // road's length less half are both on the same stretch of road; nearer to either end one of them
  // is still on the other side of the jump.
  const auto isOutOfTheTunnel = [&] {
    const float lap = std::fmod(car->DistanceTraveled(), road.TotalLength());
    return car->IsOnPath() && lap > half && lap < road.TotalLength() - half;
  };
  RunUntil(isOutOfTheTunnel);
  float offRoad = 0;
  float fold = 0;
  // The condition doubles as a probe: it runs as time passes, keeps the largest deviation and fold
  // seen, and ends the wait when the car gets to the tunnel again.
  RunUntil([&] {
    if (!isOutOfTheTunnel()) return true;
    for (const auto& [segment, along] : {std::pair(&model.SegFront(), half), std::pair(&model.SegRear(), -half)}) {
      const Vec2 at = Board().LevelRoot().ToLocal(segment->Position());
      offRoad = std::max(offRoad, glm::distance(at, Vec2(road.GetPositionAtDistance(car->DistanceTraveled() + along))));
    }
    fold = std::max(fold, std::abs(DeltaAngle(model.SegFront().Rotation(), model.SegRear().Rotation())));
    return false;
  });
  // Measuring began early in the second lap and should stop near its end, just under twice the
  // length. This shows that nearly the whole lap was sampled and that the limits below cover the
  // bends.
  EXPECT_GT(car->DistanceTraveled(), 1.8f * road.TotalLength());
  EXPECT_LT(offRoad, 0.01f);
  EXPECT_GT(fold, 20);
  EXPECT_LT(fold, 60);
}

// Leaves a level with a magnet under way, the shuffle mode on, a focus that lets no box be touched
// and the guide open. If any of these outlived the level, the first move of the next one would
// fail or the guide would still be showing.
TEST_F(GamePlayTest, LeavingDuringAMagnetOrAShuffleLeavesTheNextLevelPlayable) {
  for (const bool viaLobby : {true, false}) {
    Play(TwoColours());
    Magnet();
    RunFor(0.8f);
    InputManager::ActiveContext = TouchContext::BoosterShuffle;
    InputManager::BeginFocus([](ITouchTarget&) { return false; }, {});
    UIService::OpenActivity<ActivityType::activity_booster_guide>().Forget();
    RunFor(0.5f);
    if (viaLobby) {
      LeaveToLobby();
      RunFor(1);
      EXPECT_FALSE(Shown("activity_booster_guide")) << "the lobby is not left under the shuffle's guide";
    }
    Restart();
    Move(0);
    RunFor(2);
    EXPECT_FALSE(Shown("activity_booster_guide"));
    // All 16 cars are there, with the four B of box 0 now in box 2. The count under the level root
    // also rules out leftovers that are no longer in any box.
    EXPECT_EQ(Contents(0) + Contents(1) + Contents(2), "RRRR....BBBBRRRRBBBB....");
    EXPECT_EQ(Board().LevelRoot().GetAllInChildren<ZizoVazaItemController>().size(), 16);
  }
}

TEST_F(GamePlayTest, TheWinRushWaitsForTheLastCarToLand) {
  // The two ids lie on either side of the threshold: level 2 gets no rush at all, level 4 gets one
  // once the last car has come down.
  for (const int id : {2, 4}) {
    Play(TwoColours(id));
    Move(0);
    Move(1);
    Tap(1);
    while (Path().InFlightCount() > 1) {
      ASSERT_FALSE(ZizoVazaWinRushState::IsActive);
      Step();
    }
    Settle();
    EXPECT_EQ(ZizoVazaWinRushState::IsActive, id >= 3);
  }
}

// Eight R leave the only filled box while two empty ones stand open. They could be shared out
// between both, so a win is not certain while more than one is in the air.
TEST_F(GamePlayTest, EmptyingTheOnlyBoxStartsNoRushWhileItsCarsMayStillSplit) {
  VarUrizlevelData level = Farm({Pen("RRRRRRRR"), Pen(), Pen()});
  level.id = 4;
  Play(level);
  Tap(0);
  ASSERT_EQ(Path().InFlightCount(), 8);
  while (Path().InFlightCount() > 1) {
    ASSERT_FALSE(ZizoVazaWinRushState::IsActive);
    Step();
  }
}

// Four glass pieces from box 1 join the four in box 0 and shatter as a set of eight. The two from
// box 2 can never make a set, yet the level is won when the eight R come together, and just those
// eight remain of the 18 items.
TEST_F(GamePlayTest, GlassShattersInAFullSetAndAtTheWin) {
  Play(Farm({Pen("****"), Pen("RRRR****"), Pen("RRRR**")}));
  Move(1);
  RunFor(3);
  EXPECT_EQ(Contents(0), "........");
  Move(2);
  Move(2);
  RunUntil([] { return Campaign().CurrentLevelIndex() > kQuietLevel; });
  EXPECT_EQ(Board().ActiveItems().size(), 8);
}

TEST_F(GamePlayTest, ADamagedFileIsLoggedAndLeadsBackToTheLobby) {
  Bytes file = ZizoVazaLevelCrypto::Encrypt(kQuietLevel, TwoColours(kQuietLevel)).value();
  // One missing byte is enough to make the file unreadable, though everything before it is intact.
  file.pop_back();
  AssetStore::Add<TextAsset>(LevelAssetKey(kQuietLevel), std::make_shared<TextAsset>(std::move(file)));
  Await(NavigationHelper::GotoGamePlay());
  ExpectBackInLobby();
  EXPECT_EQ(LogCount("[ZizoVaza] Cannot decrypt level blob 'level_2' (file hỏng hoặc bị sửa)"), 1);
}

TEST_F(GamePlayTest, AnExceptionInTheBuildLeadsBackToTheLobby) {
  AssetStore::SetFailing(ZizoVazaPoolKey::Item, true);
  // Provides a readable level, so the trip gets past loading and fails where the board needs its
  // items.
  PlayerService::RemoteLevels()[kQuietLevel] = std::make_shared<VarUrizlevelData>(TwoColours(kQuietLevel));
  Await(NavigationHelper::GotoGamePlay());
  ExpectBackInLobby();
}

// Waits a frame before it throws, so the error arrives from a resumed task and not from the call
// itself.
Task<> FailToHide() {
  co_await NextFrame();
  throw std::runtime_error("the loading screen has gone");
}

TEST_F(GamePlayTest, AFailureAfterTheBuildStillLeadsBackToTheLobby) {
  Play(TwoColours());
  Await(Manager().InitializeAsync(&FailToHide));
  Campaign().LoadLevel(Campaign().GetCurrentLevelId());
  ExpectBackInLobby();
  EXPECT_EQ(LogCount("cannot be revealed: the loading screen has gone"), 1);
}

// Compares the number of live nodes after repeated failures. The first trip's count is left
// unused, since things created once and then kept may still add to it; from the second trip on the
// number must not change.
TEST_F(GamePlayTest, FailedLoadsLeaveNothingBehind) {
  const auto failedTrip = [this] {
    Await(NavigationHelper::GotoGamePlay());
    // Long enough for the way back to the lobby to finish, so nodes of the transition do not blur
    // the count.
    RunFor(8);
    EXPECT_TRUE(Shown("screen_main_menu"));
    return Node::LiveCount();
  };
  AssetStore::Add<TextAsset>(LevelAssetKey(kQuietLevel), std::make_shared<TextAsset>(Bytes(64, 7)));
  failedTrip();
  const int nodes = failedTrip();
  EXPECT_EQ(failedTrip(), nodes);

  // From here the level can be read but its items cannot be created, so the trip fails with part
  // of the board in place. The count must still match that of the trips that failed earlier on.
  PlayerService::RemoteLevels()[kQuietLevel] = std::make_shared<VarUrizlevelData>(TwoColours(kQuietLevel));
  AssetStore::SetFailing(ZizoVazaPoolKey::Item, true);
  EXPECT_EQ(failedTrip(), nodes) << "a board that was half built";
}

}  // namespace
}  // namespace zv
