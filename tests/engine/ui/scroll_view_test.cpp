/*
 * Scrolls a plain view and a recycling list and checks where they come to rest and which cells
 * exist. The plain view shows 500 of 1500 units, so its position runs from 0 to 1000, while the
 * normalized value runs the other way, from 1 to 0. The list asks its source for the number, sizes
 * and contents of cells and takes used ones back for later rows.
 */
#include <gmock/gmock.h>

#include "engine/ui/recycling_list.h"
#include "support/ui_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() { scroll.SetContentLength(1500); }

  ScrollView& scroll = canvas.AddChild("scroll").Sized(500, 500).Add<ScrollView>();
};

TEST_F(ScrollViewTest, AFlingCoastsAndComesToRestAtTheEnd) {
  float normalized = 1;
  scroll.OnValueChanged.Connect([&](float value) { normalized = value; });
  Drag({0, -200}, {0, 200}, 6);
  EXPECT_TRUE(scroll.IsMoving());
  RunFor(3);
  EXPECT_FALSE(scroll.IsMoving());
  EXPECT_EQ(scroll.Position(), 1000);
  EXPECT_EQ(normalized, 0);
}

TEST_F(ScrollViewTest, AnEndStretchesLessThanTheFingerMovesAndSpringsBack) {
  Pull({0, 200}, {0, -200});
  // The finger moved 400 past the start, but the content gives way by less than 250. The pointer
  // is still down here, so nothing springs back yet.
  EXPECT_THAT(scroll.Position(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
  Pointer(PointerType::Up, {0, -200});
  RunFor(1);
  EXPECT_EQ(scroll.Position(), 0);
}

TEST_F(ScrollViewTest, WhileDisabledOnlyCodeMovesIt) {
  scroll.SetEnabled(false);
  scroll.SetNormalizedPosition(0.25f);
  Drag({0, -200}, {0, 200});
  // A normalized 0.25 is (1 - 0.25) * 1000 = 750, and the drag has not changed it.
  EXPECT_EQ(scroll.Position(), 750);

  scroll.SetEnabled(true);
  input.Feed(WindowPointerEvent{PointerType::Wheel, OnScreen({0, 0}), {0, 10}});
  RunFor(1);
  EXPECT_EQ(scroll.Position(), 0);
}

// Size makes each length a type of its own, so TakeCell never hands a short row to a long one.
template <int Size>
struct Row final : Component {
  int index = -1;
};

/// Rows that are 100 and 200 long by turns.
struct Rows final : Component, IListSource {
  int CellCount() const override { return count; }
  float CellSize(int index) const override { return index % 2 == 0 ? 100 : 200; }
  Component& CellAt(RecyclingList& list, int index) override {
    return index % 2 == 0 ? Fill(list.TakeCell<Row<100>>(), index) : Fill(list.TakeCell<Row<200>>(), index);
  }
  static Component& Fill(auto& row, int index) {
    row.index = index;
    return row;
  }

  int count = 1000;
};

class RecyclingListTest : public UiTest {
 protected:
  std::vector<std::string> ShownCells() const {
    std::vector<std::string> names;
    for (const Node* cell : list.Content().Children()) {
      // Cells kept for reuse remain children but are inactive, so they are skipped.
      if (cell->IsActiveSelf()) names.push_back(cell->Name());
    }
    return names;
  }

  Rows& rows = canvas.Add<Rows>();
  RecyclingList& list = canvas.AddChild("list").Sized(500, 500).Add<RecyclingList>();
};

TEST_F(RecyclingListTest, OnlyTheCellsInViewExistAndTheyStayInOrder) {
  list.SetSource(rows);
  list.Reload();
  // The cells start at 0, 100, 300 and 400; the last one reaches to 600 and is cut by the edge at
  // 500.
  EXPECT_THAT(ShownCells(), ElementsAre("cell_0", "cell_1", "cell_2", "cell_3"));

  list.JumpTo(501);
  // 200 + 100 + 200 fills the view exactly, so the next cell, which would start on the edge, is
  // not made.
  EXPECT_THAT(ShownCells(), ElementsAre("cell_501", "cell_502", "cell_503"));
  EXPECT_NEAR(list.VisibleCell(501)->GetNode().WorldRect().max.y, list.GetNode().WorldRect().max.y, 0.01f);
  list.JumpTo(499);
  EXPECT_THAT(ShownCells(), ElementsAre("cell_499", "cell_500", "cell_501"));
  EXPECT_EQ(list.VisibleCells<Row<100>>().at(0)->index, 500);
  // The first four cells have served for both jumps, and one of them is now hidden.
  EXPECT_EQ(list.Content().ChildCount(), 4);

  rows.count = 1;
  // The old position lies far beyond the single row that is left and has to be brought back into
  // range.
  list.Reload(list.Position());
  EXPECT_THAT(ShownCells(), ElementsAre("cell_0"));
}

TEST_F(RecyclingListTest, ACellMayScrollTheListAsItIsRecycled) {
  struct Jumper final : Component {
    void OnDisable() override {
      // Clears the reference before the jump, so another OnDisable during it does not jump again.
      if (const auto once = std::exchange(list, {})) once->JumpTo(701);
    }
    Ref<RecyclingList> list;
  };
  list.SetSource(rows);
  list.Reload();
  list.VisibleCell(0)->GetNode().Add<Jumper>().list = list;
  list.JumpTo(501);
  // The jump made from inside the recycling wins over the one to 501 that set it off.
  EXPECT_THAT(ShownCells(), ElementsAre("cell_701", "cell_702", "cell_703"));
}

}  // namespace
}  // namespace zv
