#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "events/race/views/boat_race_racer_list_view.h"
#include "ui/shared_ui_test.h"

namespace zv {
namespace {

using RaceLanesTest = SharedUiTest;

TEST_F(RaceLanesTest, EveryRewardedFinisherMarksItsOwnLaneAndOnlyThePlayerSailsTheirOwnBoat) {
  Node& stage = Stage();
  auto& list = stage.Add<BoatRaceRacerListView>(kRiverLook);
  // Six lanes, more than fit at full size: the player finishes second, one bot had finished before, one finishes third
  // in the last lane, and one arrives outside the rewarded places.
  RaceInfo info{.userFromProgress = 1, .userToProgress = 3, .userToRank = 2, .levelRequire = 3, .topRank = 3};
  info.bots = {{"a", 0, 3, 3, 1}, {"b", 1, 0, 1, 4}, {"c", 2, 0, 0, 5}, {"d", 3, 3, 3, 6}, {"e", 4, 2, 3, 3}};
  info.bots[3].rank = 0;
  bool claimed = false;
  list.StartRoutine(list.ShowAsync(info, nullptr, [&claimed] { claimed = true; }));
  RunUntil([&claimed] { return claimed; });

  const auto markShown = [&stage](int lane) {
    return stage.Find(fmt::format("mark_{}", lane))->Get<Image>()->GetColor().a == 1;
  };
  const auto lane = [&stage](int index) -> Node& { return *stage.Find(fmt::format("lane_{}", index)); };
  EXPECT_TRUE(markShown(0) && markShown(1) && markShown(5));
  EXPECT_FALSE(markShown(2) || markShown(3) || markShown(4));

  EXPECT_EQ(lane(0).Find("rig")->Get<Rig>()->Skin(), "player");
  for (int bot = 1; bot <= 5; ++bot) EXPECT_EQ(lane(bot).Find("rig")->Get<Rig>()->Skin(), "cow") << bot;
  // Those at the finish have sailed past it and gone; the others stop with their steps shown.
  EXPECT_FALSE(lane(0).Find("boat")->IsActiveSelf() || lane(5).Find("boat")->IsActiveSelf());
  EXPECT_TRUE(lane(2).Find("boat")->IsActiveSelf());
  EXPECT_EQ(lane(2).Find("progress")->Get<Text>()->GetText(), "1");
}

}  // namespace
}  // namespace zv
