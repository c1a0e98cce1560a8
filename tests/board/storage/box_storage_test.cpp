/*
 * Checks what a box takes in, when it counts as complete, which items a tap releases and how the
 * rest are rearranged. Boxes are written as text, row by row from the gate to the rear, so the
 * last character is slot 0 and the first the highest slot. Lower case marks the halves of long
 * items. An item first reserves a slot with Send and is in the box only after OnItemArrived; much
 * of the behaviour depends on that span between the two. Completions are gathered in a list that
 * some tests read after letting time run.
 */
#include "board/elements/color_holder/custom_color_holder.h"
#include "board/elements/count_locker/count_locker.h"
#include "board/elements/covered/covered_unit.h"
#include "board/elements/mystery/mystery_unit.h"
#include "engine/base/random.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"
#include "support/container_test.h"

namespace zv {
namespace {

using enum ItemColor;
using BoxStorageTest = ContainerTest;

TEST_F(BoxStorageTest, AcceptsTheKindOfItsPeakItemEvenWhileThatIsOnItsWay) {
  auto& box = MakeBox(".. ..");
  EXPECT_TRUE(box.CanAccept(Blue, true));
  EXPECT_EQ(Send(box, Red).AssignedSlotIdx(), 0);
  EXPECT_FALSE(box.IsEmpty());
  // The item on its way has slot 0, which makes the box not empty, yet it is not counted before it
  // arrives.
  EXPECT_EQ(box.ItemCount(), 0);
  EXPECT_TRUE(box.CanAccept(Red, false));
  // The flag is part of the kind: the same colour with another flag does not match the item
  // nearest the gate.
  EXPECT_FALSE(box.CanAccept(Red, true));
  EXPECT_FALSE(box.CanAccept(Blue, false));
  Flags(box, 0).blocksEntry = true;
  EXPECT_FALSE(box.CanAccept(Red, false));
  // Refused although the gate row is red, because no slot is free.
  EXPECT_FALSE(MakeBox("RR BB").CanAccept(Red, false));
}

TEST_F(BoxStorageTest, ElementsRestrictWhatEnters) {
  auto& box = MakeBox(".. ..");
  box.GetOrAddElement<CustomColorHolder>().Apply(Blue);
  EXPECT_TRUE(box.CanAcceptLong(Blue, false));
  EXPECT_FALSE(box.CanAccept(Blue, true));
  EXPECT_FALSE(box.CanAccept(Red, false));
  box.GetOrAddElement<CountLocker>().Apply(1);
  EXPECT_FALSE(box.CanAccept(Blue, false));
  // Configuring the box anew drops both the locker and the colour holder, so red may enter again.
  Configure(box, 4);
  EXPECT_TRUE(box.CanAccept(Red, false));
}

TEST_F(BoxStorageTest, ALongItemStandsBesideNothingOrItsLike) {
  // Each case gives the front and rear slot expected for a red long item, or -1 for both. In "..
  // .. .R" the band 3, 1 would stand beside the short R in slot 0, so the item takes 5, 3.
  const std::tuple<const char*, int, int> cases[] = {{"..", -1, -1},     {".. ..", 3, 1},   {".. .. .. ..", 3, 1},
                                                     {".. .. .R", 5, 3}, {"r. r.", 2, 0},   {".. .. b. b.", 7, 5},
                                                     {"b. b.", -1, -1},  {".. R.", -1, -1}, {".. .", 2, 0}};
  for (const auto& [rows, front, rear] : cases) {
    // Starts at 0, a valid slot, so the -1 of a failed search must have been written by the call.
    std::pair band{0, 0};
    const bool found =
        MakeBox(rows).TryReserveLongBand(MakeItem<ZizoVazaLongItemController>(Red), band.first, band.second);
    EXPECT_EQ(found, front >= 0) << rows;
    EXPECT_EQ(band, std::pair(front, rear)) << rows;
  }
  EXPECT_EQ(Send(MakeBox("r. r."), Red).AssignedSlotIdx(), -1);
  // Slots 3 and 1 hold the long item. A short one may not stand beside it in 2 or 0, which leaves
  // 4 as the rearmost slot.
  EXPECT_EQ(Send(MakeBox(".. r. r."), Red).AssignedSlotIdx(), 4);
}

TEST_F(BoxStorageTest, AnItemThatLostItsSlotOnTheWayTakesAnother) {
  auto& box = MakeBox(".. ..");
  Item& late = Send(box, Red);
  // Takes slot 0 away from the item that is still under way; on arrival that item finds slot 1,
  // the next free one.
  box.PlaceItemDirectly(MakeItem(Blue), 0);
  box.OnItemArrived(late);
  EXPECT_EQ(Rows(box), ".. RB");
  EXPECT_EQ(late.State(), ItemState::InBox);
  EXPECT_EQ(late.GetNode().LocalPosition(), box.GetSlotLevelPos(1));
}

TEST_F(BoxStorageTest, AnItemThatFindsNoSlotStaysInTheBoxThroughRearrangements) {
  auto& box = MakeBox("RR BB ..");
  Item& stray = MakeItem<ZizoVazaLongItemController>(Red);
  // A long item needs one lane free in two rows, and only the rear row is free. The box keeps the
  // item with slot -1.
  box.OnItemArrived(stray);
  box.CompactSlots(0);
  box.Shuffle();
  EXPECT_EQ(Rows(box), ".. BB RR");
  EXPECT_EQ(stray.AssignedBox(), &box);
  EXPECT_EQ(stray.AssignedSlotIdx(), -1);
  // Both rearrangements go over the items of the box; one without a slot must be neither lost nor
  // listed twice.
  EXPECT_EQ(std::ranges::count(box.Items(), Ref(stray)), 1);
}

TEST_F(BoxStorageTest, OnlyAFullOpenBoxOfOneVisibleColourCompletes) {
  const auto completes = [](ZizoVazaBoxController& box) {
    box.InvokeCheckCompletion();
    return box.IsComplete();
  };
  EXPECT_TRUE(completes(MakeBox("RR RR")));
  EXPECT_TRUE(completes(MakeBox("RR rr rr")));
  EXPECT_FALSE(completes(MakeBox(".R RR")));
  EXPECT_FALSE(completes(MakeBox("BR RR")));
  EXPECT_FALSE(completes(MakeBox("RR RR", GateDirection::Top, /*extra=*/true)));

  auto& waiting = MakeBox(".R RR");
  Item& last = Send(waiting, Red);
  // All four slots are taken, but one only by reservation. The arrival itself then runs the check
  // again.
  EXPECT_FALSE(completes(waiting));
  waiting.OnItemArrived(last);
  EXPECT_TRUE(waiting.IsComplete());

  auto& locked = MakeBox("RR");
  locked.GetOrAddElement<CountLocker>().Apply(1);
  EXPECT_FALSE(completes(locked));
  auto& hidden = MakeBox("RR RR");
  hidden.GetReservation(0)->GetOrAddElement<MysteryUnit>().Apply(false);
  EXPECT_FALSE(completes(hidden));
  auto& covered = MakeBox("RR RR");
  // The cover has the colour of the item beneath it, and still the box does not complete.
  covered.GetReservation(0)->GetOrAddElement<CoveredUnit>().Apply(Red);
  EXPECT_FALSE(completes(covered));
}

TEST_F(BoxStorageTest, ABackRowThatAReleaseRevealedCompletesWithTheItemsThatFillTheBox) {
  auto& box = MakeBox("RR YY");
  for (const int slot : {0, 1}) box.GetReservation(slot)->GetOrAddElement<MysteryUnit>().Apply(false);
  // The two reds leave, which reveals the yellow row behind them; hidden items would keep the box
  // from completing.
  box.ReleaseAllItems(2);
  ASSERT_EQ(Rows(box), ".. YY");
  Item& first = Send(box, Yellow);
  Item& last = Send(box, Yellow);
  box.OnItemArrived(first);
  EXPECT_FALSE(box.IsComplete());
  box.OnItemArrived(last);
  EXPECT_TRUE(box.IsComplete());
  RunFor(3);
  // One report for the whole box, though both arrivals ran the check.
  EXPECT_EQ(completions, std::vector{Yellow});
}

TEST_F(BoxStorageTest, AFullSetOfTowelsComesOffAndCountsOnce) {
  // Under a full set of blue covers, mixed items report Blue and the box goes on. Items of one
  // colour complete the box at once, and then only Red is reported.
  for (const auto& [rows, reported] : {std::pair{"RR GG", Blue}, {"RR RR", Red}}) {
    completions.clear();
    auto& box = MakeBox(rows);
    for (const ItemRef& item : box.Items()) item->GetOrAddElement<CoveredUnit>().Apply(Blue);
    box.InvokeCheckCompletion();
    RunFor(3);
    EXPECT_EQ(Rows(box), rows);
    EXPECT_EQ(box.IsComplete(), reported == Red);
    EXPECT_EQ(completions, std::vector{reported});
  }
}

TEST_F(BoxStorageTest, AClearableSetIsReportedAtOnceAndLeavesTheBoxIncomplete) {
  auto& box = MakeBox("GG");
  Flags(box, 0).clearable = Flags(box, 1).clearable = true;
  box.InvokeCheckCompletion();
  // Read without letting time run: a clearable set is reported within the call.
  EXPECT_EQ(completions, std::vector{Green});
  EXPECT_FALSE(box.IsComplete());
}

TEST_F(BoxStorageTest, ATapReleasesTheRunAtTheGateWhicheverWayItFaces) {
  for (const auto gate : {GateDirection::Right, GateDirection::Left, GateDirection::Top, GateDirection::Bottom}) {
    auto& box = MakeBox("RR RR BB RR", gate);
    // Blue ends the run, so the red row behind it does not count and stays even when 8 are asked
    // for.
    EXPECT_EQ(box.CountReleasable(), 4);
    EXPECT_EQ(box.PeekReleasable(3).size(), 3u);
    const ItemList released = box.ReleaseAllItems(8);
    EXPECT_EQ(Rows(box), ".. .. BB RR");
    EXPECT_EQ(released.at(0)->AssignedBox(), nullptr);
  }
}

TEST_F(BoxStorageTest, OfOneRowTheItemDownstreamLeavesFirstOrElseTheFirstByName) {
  auto& box = MakeBox("RB");
  // There is no path yet to tell which way is downstream, so the name decides, and "a" puts the
  // item in slot 0 first.
  box.GetReservation(0)->GetNode().SetName("a");
  EXPECT_EQ(box.PeekReleasable(2).at(0)->Color(), Blue);

  // The path runs from -endX to endX. With -9 it flows to the left, where the red item stands;
  // with 9 it flows towards the blue one.
  for (const auto& [endX, leader] : {std::pair{-9.0f, Red}, {9.0f, Blue}}) {
    auto& path = level.AddChild("path").Add<ZizoVazaPathController>();
    path.Initialize(BakedPath({{-endX, 4, 0}, {endX, 4, 0}}, PathType::Tunnel), {}, {.capacity = 2});
    ZizoVazaGamePlayManager::levelContext->zizoVazaPathController = path;
    EXPECT_EQ(box.PeekReleasable(2).at(0)->Color(), leader);
  }
}

TEST_F(BoxStorageTest, BlockersCoversAndGroupsEndTheRun) {
  // One item in each row, in slots 6, 4, 2 and 0 from the gate. Each step below ends the run one
  // item earlier.
  auto& box = MakeBox(".R .R .R .R");
  Flags(box, 0).blocksRelease = true;
  EXPECT_EQ(box.CountReleasable(), 3);
  // Same colour but another flag, so slot 2 no longer matches and only 6 and 4 remain.
  box.GetReservation(2)->SetSortColor(Red, true);
  EXPECT_EQ(box.CountReleasable(), 2);
  Connect(box, 1, {4});
  EXPECT_EQ(box.CountReleasable(), 1);
  Flags(box, 6).blocksRelease = true;
  EXPECT_EQ(box.CountReleasable(), 0);
}

TEST_F(BoxStorageTest, AConnectedGroupLeavesWholeOrNotAtAll) {
  auto& box = MakeBox("RB .Y .G");
  // The group spans three colours and two rows and passes over the Y in slot 2. It needs room for
  // all three, so asking for 2 gives nothing.
  Connect(box, 1, {5, 4, 0});
  EXPECT_TRUE(box.ReleaseAllItems(2).empty());
  // One blocked member holds back the whole group, even from the rear row.
  Flags(box, 0).blocksRelease = true;
  EXPECT_TRUE(box.ReleaseAllItems(3).empty());
  Flags(box, 0).blocksRelease = false;
  for (const ItemRef& item : box.ReleaseAllItems(3)) EXPECT_EQ(item->ConnectedGroupId(), 0);
  EXPECT_EQ(Rows(box), ".. .Y ..");
}

TEST_F(BoxStorageTest, AReleaseRevealsTheNextRowWithItsLinksAndGroups) {
  auto& box = MakeBox("RR BB GG YY");
  // Only the item in slot 5 links to the one behind it.
  for (int slot = 0; slot < 6; ++slot) box.GetReservation(slot)->GetOrAddElement<MysteryUnit>().Apply(slot == 5);
  Connect(box, 1, {3, 0});
  std::set<int> revealed;
  box.OnMysteryRevealed.Connect(this, [&](Item& item) { revealed.insert(item.AssignedSlotIdx()); });
  box.ReleaseAllItems(1);
  EXPECT_TRUE(revealed.empty());
  // The first release left one item in the gate row. This one empties it and reveals 5 and 4; the
  // link from 5 reveals 3, and the group of 3 brings in 0.
  box.ReleaseAllItems(1);
  EXPECT_EQ(revealed, (std::set{5, 4, 3, 0}));
}

// One box before and after a rearrangement, both in the row notation. The numbers in blocked and
// connected are slots counted from the rear, so in "RR GG BB YY" slot 4 is the right G.
struct Rearrangement {
  std::string before;
  std::string after;
  std::vector<int> blocked = {};
  std::vector<int> connected = {};
};

class RearrangeTest : public ContainerTest {
 protected:
  ZizoVazaBoxController& Prepare(const Rearrangement& test) {
    auto& box = MakeBox(test.before);
    for (const int slot : test.blocked) Flags(box, slot).blocksRelease = true;
    // All connected slots form one group with id 1; an empty list connects nothing.
    Connect(box, 1, test.connected);
    return box;
  }
};

TEST_F(RearrangeTest, ShuffleBringsAnotherKindToTheFront) {
  // Rows with a blocked item keep their place. With 4 and 0 blocked in "RR GG BB YY", the rows of
  // G and Y stay, and B and R change places around them.
  const Rearrangement cases[] = {
      {"RR BB", "BB RR"},
      {".. RR BB BB", ".. BB BB RR"},
      {"RR BB RR ..", ".. BB RR RR"},
      {"RR RR .. ..", "RR RR .. .."},
      {"RR bb bb", "bb bb RR"},
      {"RR GG BB YY", "BB GG RR YY", {4, 0}},
      {"RR GG GG GG BB", "RR GG GG GG BB", {2, 4, 6}},
      {"RR BB GG", "BB GG RR", {}, {3, 2, 1, 0}},
      // A blocked row would come between the halves of the long items, or the rows of the group.
      {"RR GG bb bb", "RR GG bb bb", {4}},
      {"RR GG BB YY", "RR GG BB YY", {4}, {3, 2, 1, 0}},
      // A full row does not fit into the rear row of an odd count.
      {"RR BB .", "RR BB ."},
  };
  for (const Rearrangement& test : cases) {
    auto& box = Prepare(test);
    // CanShuffle must agree with Shuffle: true exactly when the order would change.
    EXPECT_EQ(box.CanShuffle(), test.before != test.after) << test.before;
    box.Shuffle();
    EXPECT_EQ(Rows(box), test.after) << test.before;
  }
}

TEST_F(RearrangeTest, CompactionClosesUpTowardTheBack) {
  // Lanes close up separately: in "RB .. G. .." the R stops behind G in its own lane, while B
  // falls all the way to slot 0. Groups and long items move as a whole, and a blocked row stays
  // where it is, so rows in front close up against it.
  const Rearrangement cases[] = {
      {"RB GY .. RR", ".. RB GY RR"},
      {"RB .. G. ..", ".. .. R. GB"},
      {"RR .. GG .. BB ..", ".. RR GG .. .. BB", {6}},
      {"r. r. .. ..", ".. .. r. r."},
      {"RB .. .G", ".. RB .G", {}, {5, 4}},
      {"RR GG BB ..", "RR GG BB ..", {4}, {7, 6, 3, 2}},
      // The rear row of an odd count has lane 0 only.
      {"RB .. .", ".. .B R"},
      {".r .r .. .", ".. .r .r ."},
      {"RB .. .", ".. RB .", {}, {4, 3}},
      {"R. BG .. .", ".. R. BG .", {}, {6, 4, 3}},
      {"RG B. .. .", ".. .. RG B", {}, {6, 5, 4}},
      {".. RG B", ".. RG B", {}, {2, 1, 0}},
      // A group's row would take the rear half of a long item away from its front: the box stays as it is.
      {"r. rG .. ..", "r. rG .. ..", {}, {4}},
      {".r Gr .. ..", ".r Gr .. ..", {}, {5}},
  };
  for (const Rearrangement& test : cases) {
    auto& box = Prepare(test);
    box.CompactSlots(0);
    EXPECT_EQ(Rows(box), test.after) << test.before;
  }
}

TEST_F(RearrangeTest, NothingMovesWhileAnItemIsOnItsWay) {
  auto& box = MakeBox("RR BB ..");
  // The red item has slot 0 reserved and will look for it on arrival, so no slot may change hands
  // until then. Without it this box could be shuffled.
  Send(box, Red);
  EXPECT_FALSE(box.CanShuffle());
  box.Shuffle();
  box.CompactSlots(0);
  EXPECT_EQ(Rows(box), "RR BB .R");
}

TEST_F(RearrangeTest, RandomBoxesKeepEveryItemInItsOwnSlots) {
  // The seed is fixed, so a failing round comes back on every run.
  Random random(7);
  for (int round = 0; round < 400; ++round) {
    std::string rows(random.Range(1, 12), '.');
    // The upper bound is exclusive. Empty cells and red ones get two chances in six each, which
    // makes runs of one colour likely.
    for (char& cell : rows) cell = "..RRBG"[random.Range(0, 6)];
    // Two places apart is the same lane one row on, so the pair forms one long item. Boxes too
    // short for it go without.
    if (const std::size_t front = random.Range(0, 12); front + 2 < rows.size()) rows[front] = rows[front + 2] = 'r';
    auto& box = MakeBox(rows);
    for (const ItemRef& item : box.Items()) {
      if (random.Range(0, 3) == 0) Connect(box, random.Range(1, 3), {item->AssignedSlotIdx()});
      Flags(box, item->AssignedSlotIdx()).blocksRelease = random.Range(0, 10) == 0;
    }

    // A copy, as compaction and shuffle change the table of the box; the later one is a reference
    // to the live table.
    const SlotTable before = box.Storage().Slots();
    box.CompactSlots(0);
    // Compaction may only move an item towards slot 0, never towards the gate.
    for (const ItemRef& item : box.Items()) EXPECT_LE(item->AssignedSlotIdx(), before.SlotsOf(*item).front()) << rows;
    box.Shuffle();
    const SlotTable& after = box.Storage().Slots();
    // Neither step may lose or double an item, or leave a long one with its halves apart.
    EXPECT_EQ(after.TakenCount(), before.TakenCount()) << rows << " became " << Rows(box);
    EXPECT_EQ(after.Owners().size(), before.Owners().size()) << rows;
    EXPECT_TRUE(after.LongItemsAreWhole()) << rows;
    level.DestroyChildren();
  }
}

}  // namespace
}  // namespace zv
