/*
 * Checks the ropes that tie the rows of a connected group in a box: how they break when items are
 * taken out and how they return on an undo. The fixture marks the items first and refreshes the
 * group's model second, then reads the number of tied rows from the model under the box.
 */
#include "board/elements/connected/connected_unit_model.h"
#include "board/elements/element_test.h"

namespace zv {

namespace {

class ConnectedGroupRopesTest : public ElementTest {
 protected:
  static constexpr int kGroup = 7;

  Box& MakeTiedBox(const std::string& rows) {
    Box& box = MakeBox(rows);
    for (const ItemRef& item : box.Items()) item->GetOrAddElement<ConnectedUnit>().Apply(kGroup);
    box.Ropes().RefreshConnectedGroupModel(kGroup);
    return box;
  }
  static int TiedRows(const Box& box) {
    const auto* rope = box.GetNode().GetInChildren<ConnectedUnitModel>();
    return rope ? rope->ActiveRows() : 0;
  }
  // The plan is drawn up while the items still sit in their slots and carried out once they are
  // gone.
  static ConnectedMagnetPlan Pull(Box& box, ItemColor color) {
    ItemList removing = box.Items();
    std::erase_if(removing, [color](const ItemRef& item) { return item->Color() != color; });
    std::vector<ConnectedMagnetPlan> plans;
    box.Ropes().PlanConnectedMagnetRemoval(removing, plans);
    for (const ItemRef& item : removing) box.ForceRemoveSettledItem(*item);
    box.Ropes().ApplyConnectedMagnetRemoval(plans.at(0));
    return plans[0];
  }
};

TEST_F(ConnectedGroupRopesTest, TheMagnetBreaksEmptiedRowsAndDissolvesAGroupOfOneRow) {
  Box& box = MakeTiedBox("RB BB GG");
  EXPECT_EQ(TiedRows(box), 3);

  const ConnectedMagnetPlan plan = Pull(box, ItemColor::Blue);
  // Blue fills row 1 but shares row 0 with red, so taking it empties row 1 alone.
  EXPECT_EQ(plan.BrokenRopeIndices, std::vector{1});
  EXPECT_EQ(plan.RemainingRows, 2);
  EXPECT_EQ(TiedRows(box), 2);
  EXPECT_EQ(box.Items().front()->ConnectedGroupId(), kGroup);

  Pull(box, ItemColor::Red);
  // Without red just GG is left, a single row with nothing to be tied to, so it loses its group
  // id.
  EXPECT_EQ(box.Items().front()->ConnectedGroupId(), 0);
  EXPECT_EQ(TimesPlayed("rope_break"), 2);
  RunFor(1);
  EXPECT_TRUE(box.Ropes().IsEmpty());
}

TEST_F(ConnectedGroupRopesTest, AnUndoDuringTheBreakTiesTheGroupAgainForGood) {
  Box& box = MakeTiedBox("RR BB");
  const std::any memento = box.Items().front()->GetElement<ConnectedUnit>()->CaptureUndoState();
  const ItemList released = box.ReleaseAllItems(4);
  ASSERT_EQ(released.size(), 4u);
  RunFor(0.2f);

  // The break is still under way here and must not take the renewed ropes with it when it ends.
  // One memento serves all four items, as they share a group.
  for (int slot = 0; slot < 4; ++slot) {
    box.ForceRestoreItemToSlot(*released[slot], slot, -1);
    released[slot]->GetElement<ConnectedUnit>()->RestoreUndoState(memento);
  }
  box.Ropes().RefreshConnectedGroupsAfterUndo();
  RunFor(1);
  EXPECT_EQ(TiedRows(box), 2);
}

TEST_F(ConnectedGroupRopesTest, AnItemThatIsAloneAfterAnUndoLeavesItsGroup) {
  Box& box = MakeTiedBox(".R");
  box.Ropes().RefreshConnectedGroupsAfterUndo();
  EXPECT_EQ(box.Items().front()->ConnectedGroupId(), 0);
}

}  // namespace

}  // namespace zv
