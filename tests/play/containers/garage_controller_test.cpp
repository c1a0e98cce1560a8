/*
 * Checks a garage that holds up to two items at its door and the rest in a backlog. Fill
 * configures the garage anew and then hands it a queue. When an item leaves the door, the next one
 * comes up from the backlog, and the label counts what is left in both.
 */
#include "play/containers/garage_controller.h"

#include "board/elements/count_label.h"
#include "board/elements/passage/garage_passage.h"
#include "board/level/item_slot_data.h"
#include "board/models/garage_model.h"
#include "support/container_test.h"

namespace zv {
namespace {

using enum ItemColor;
using Colors = std::vector<ItemColor>;

class GarageTest : public ContainerTest {
 protected:
  void Fill(const Colors& colors) {
    garage.ConfigureForLevel(0, GateDirection::Top, kLaneSpacing, kRowSpacing);
    std::vector<ItemSlotData> queue;
    for (const ItemColor color : colors) queue.push_back({.color = color});
    garage.Apply(queue, [this](const ItemSlotData& entry, Vec3) { return &MakeItem(entry.color); });
  }
  static Colors ColorsOf(const ItemList& items) {
    Colors colors;
    for (const ItemRef& item : items) colors.push_back(item->Color());
    return colors;
  }
  int Count() const { return garage.Model().Label().Count(); }
  float DoorY(int slot) const { return garage.GetReservation(slot)->GetNode().LocalPosition().y; }

  ZizoVazaGarageController& garage = level.AddChild("garage").Add<ZizoVazaGarageController>();
};

TEST_F(GarageTest, ServesItsQueueFromTheEndUntilItIsComplete) {
  // None yields no item, so the count is 3. Green and Blue stand at the door, and a request for
  // nine gets just those two.
  Fill({Red, None, Blue, Green});
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(garage.GetReservation(0)->Color(), Green);
  EXPECT_EQ(ColorsOf(garage.ReleaseAllItems(9)), (Colors{Green, Blue}));
  EXPECT_EQ(Count(), 1);
  EXPECT_FALSE(garage.IsComplete());
  EXPECT_EQ(ColorsOf(garage.ReleaseAllItems(9)), Colors{Red});
  EXPECT_TRUE(garage.IsComplete());

  Fill({None});
  EXPECT_TRUE(garage.IsComplete());
  EXPECT_FALSE(garage.Model().IsActiveAndEnabled());
}

TEST_F(GarageTest, AnItemLeftBehindGoesNextAndAlone) {
  Fill({Yellow, Red, Blue, Green});
  EXPECT_EQ(ColorsOf(garage.ReleaseAllItems(1)), Colors{Green});
  // Blue was left behind and Red has moved up beside it. Blue still goes alone, and Red then pairs
  // with Yellow.
  EXPECT_EQ(garage.ItemCount(), 2);
  EXPECT_EQ(garage.CountReleasable(), 1);
  EXPECT_EQ(ColorsOf(garage.ReleaseAllItems(2)), Colors{Blue});
  EXPECT_EQ(ColorsOf(garage.ReleaseAllItems(2)), (Colors{Red, Yellow}));
}

TEST_F(GarageTest, APassageLocksItUntilABoxCompletes) {
  Fill({Red, Blue});
  garage.PassageLock().Apply(1);
  int taps = 0;
  garage.OnTapped.Connect(this, [&](IContainerLike&, TouchContext) { ++taps; });
  garage.OnTouchDown({}, TouchContext::Normal);
  EXPECT_EQ(garage.CountReleasable(), 0);
  EXPECT_TRUE(garage.ReleaseAllItems(2).empty());
  // The lock was set to 1, so one completed box opens it. The tap before this was refused and the
  // one after it counts.
  WorldMessenger::Pub(BoxCompletedMessage{});
  garage.OnTouchDown({}, TouchContext::Normal);
  EXPECT_EQ(taps, 1);
}

TEST_F(GarageTest, ForcedRemovalKeepsTheDoorFilledAndTheCountTrue) {
  Fill({Yellow, Red, Blue, Green});
  // The front of the backlog is Yellow, the last in line, since the queue is served from its end.
  // Red is therefore still there to fill the door when Green is removed.
  Item& queued = *garage.Storage().Backlog().front();
  garage.ForceRemoveSettledItem(queued);
  EXPECT_EQ(queued.AssignedBox(), nullptr);
  EXPECT_EQ(Count(), 3);
  garage.ForceRemoveSettledItem(*garage.GetReservation(0));
  EXPECT_EQ(ColorsOf(garage.Items()), (Colors{Blue, Red}));
  EXPECT_EQ(Count(), 2);
}

TEST_F(GarageTest, ASlideWaitsForTheItemThatLeftItsSlotAndForAPause) {
  Fill({Red, Blue, Green});
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(DoorY(0), GarageModel::kDoorY);

  // Green leaves and Red takes over slot 0, but stays at backlog height until Green has moved on.
  const ItemRef leaver = garage.ReleaseAllItems(1).at(0);
  RunFor(1);
  EXPECT_FLOAT_EQ(DoorY(0), GarageModel::kBacklogY);
  // With 1 left of Green's arc, Red comes part of the way and holds more than 1 below the door.
  leaver->SetReleaseArcRemaining(1);
  RunFor(1);
  EXPECT_GT(DoorY(0), GarageModel::kBacklogY);
  EXPECT_LT(DoorY(0), GarageModel::kDoorY - 1);

  // Green is out of the way now, so the pause alone holds Red back.
  leaver->SetState(ItemState::OnPath);
  garage.GetReservation(0)->SetPaused(true);
  RunFor(1);
  EXPECT_LT(DoorY(0), GarageModel::kDoorY - 1);
  garage.GetReservation(0)->SetPaused(false);
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(DoorY(0), GarageModel::kDoorY);
}

}  // namespace
}  // namespace zv
