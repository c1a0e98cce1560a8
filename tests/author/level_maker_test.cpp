#include "author/level_maker.h"

#include <array>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "author/board_model.h"
#include "author/stocker.h"
#include "board/authoring/level_source.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

/// Peaks of five to nine boxes, with locks, a barn, a pond, shrouds, and towels and crates of their own.
constexpr std::array kPeaks{45, 60, 80, 145, 150, 230, 440};
constexpr int kDeals = 12;

std::map<ItemColor, int> CountColors(const VarUrizlevelData& level) {
  std::map<ItemColor, int> counts;
  for (const BoxData& box : level.PresentBoxes()) {
    for (const auto* slots : {&box.itemSlots, &box.garageSlots}) {
      for (const ItemSlotData& slot : *slots) counts[slot.color] += slot.IsEmpty() ? 0 : 1;
    }
  }
  return counts;
}

bool IsUnder(const ItemSlotData& slot, ItemColor towel) {
  return slot.HasElement(ItemElementKind::Covered) && slot.coverColor == towel;
}

TEST(HardenPeak, LaysATowelOfANewColourOverAPenfulOfWholeRowsButNeverOverAWholePen) {
  for (const int id : kPeaks) {
    const VarUrizlevelData file = LevelSource::OfPackagedLevel(id).level;
    const ItemColor towel = UnusedColor(file);
    int laid = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
      VarUrizlevelData level = file;
      Random dice(static_cast<std::uint64_t>(deal));
      if (!AddTowels(level, dice)) continue;
      ++laid;
      // The flocks stay as they were: a towel changes what is seen, not what is there.
      EXPECT_EQ(CountColors(level), CountColors(file)) << id;
      int covered = 0;
      for (const BoxData& box : level.PresentBoxes()) {
        const auto& slots = box.itemSlots;
        int inBox = 0;
        for (std::size_t first = 0; first + 1 < slots.size(); first += kRow) {
          if (!IsUnder(slots[first], towel) && !IsUnder(slots[first + 1], towel)) continue;
          // The strong player, as a person who has played a few levels, takes a towel for a row of one colour.
          EXPECT_TRUE(IsUnder(slots[first], towel) && IsUnder(slots[first + 1], towel)) << id;
          EXPECT_EQ(slots[first].color, slots[first + 1].color) << id;
          inBox += kRow;
        }
        // A pen all under one towel would count as full and sorted before the first tap.
        EXPECT_LT(inBox, kPenSlots) << id;
        covered += inBox;
      }
      // The towelled animals have to fill a pen to show what they are.
      EXPECT_EQ(covered, kPenSlots) << id;
    }
    EXPECT_GT(laid, 0) << id;
  }
}

TEST(HardenPeak, ClosesOneFullPenButTheFirstIntoACrateThatTheFirstFinishedBoxesOpen) {
  const auto crates = [](const VarUrizlevelData& level) {
    std::vector<std::size_t> found;
    for (std::size_t index = 0; index < level.boxes.size(); ++index) {
      if (level.boxes[index] && level.boxes[index]->HasElement(BoxHolderType::Surprise_Crate)) found.push_back(index);
    }
    return found;
  };
  for (const int id : kPeaks) {
    const VarUrizlevelData file = LevelSource::OfPackagedLevel(id).level;
    for (int deal = 0; deal < kDeals; ++deal) {
      VarUrizlevelData level = file;
      Random dice(static_cast<std::uint64_t>(deal));
      // On 60, 150 and 440 every colour has animals behind a lock or under ice already, or in each full pen: with one
      // more pen shut, no box could be finished and no game won.
      const bool isShut = id == 60 || id == 150 || id == 440;
      ASSERT_EQ(CloseCrate(level, dice), !isShut) << id;
      if (isShut) continue;
      std::vector<std::size_t> added;
      std::ranges::set_difference(crates(level), crates(file), std::back_inserter(added));
      ASSERT_EQ(added.size(), 1U) << id;
      const BoxData& crate = *level.boxes[added.front()];
      // The tutorials point at box 0, which stays open.
      EXPECT_GT(added.front(), 0U) << id;
      EXPECT_EQ(std::ssize(crate.itemSlots), kPenSlots) << id;
      EXPECT_THAT(crate.unlockRequiredCount, ::testing::AllOf(::testing::Ge(1), ::testing::Le(2))) << id;
      EXPECT_EQ(CountColors(level), CountColors(file)) << id;
      // Enough boxes can be finished without it to open it, or the level could never be won.
      std::set<ItemColor> free;
      std::set<ItemColor> held;
      for (const BoxData& box : level.PresentBoxes()) {
        for (const ItemSlotData& slot : box.itemSlots) {
          if (slot.IsEmpty() || slot.color == ItemColor::Glass) continue;
          free.insert(slot.color);
          if (!IsOpenPen(box) || slot.HasElement(ItemElementKind::Frozen)) held.insert(slot.color);
        }
        for (const ItemSlotData& slot : box.garageSlots) held.insert(slot.color);
      }
      for (const ItemColor color : held) free.erase(color);
      EXPECT_LE(crate.unlockRequiredCount, std::ssize(free)) << id;
      // Shut, and all of it out of sight, until boxes are finished.
      const BoardModel board(level);
      EXPECT_FALSE(board.CanTap(static_cast<int>(added.front()))) << id;
      EXPECT_EQ(board.Unseen(),
                BoardModel(file).Unseen() + std::ranges::count_if(crate.itemSlots,
                                                                  [](const ItemSlotData& slot) {
                                                                    return !slot.HasElement(ItemElementKind::Mystery) &&
                                                                           !slot.HasElement(ItemElementKind::Covered);
                                                                  }))
          << id;
    }
  }
}

/// The animals whose colour differs between two deals of one board.
int ChangedAnimals(const VarUrizlevelData& one, const VarUrizlevelData& other) {
  int changed = 0;
  for (std::size_t index = 0; index < one.boxes.size(); ++index) {
    if (!one.boxes[index]) continue;
    const auto& slots = one.boxes[index]->itemSlots;
    const auto& others = other.boxes[index]->itemSlots;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) changed += slots[slot].color != others[slot].color ? 1 : 0;
  }
  return changed;
}

TEST(HardenPeak, RearrangesWhatTheShroudsHideBehindABoardThatLooksTheSame) {
  // Every row under a shroud, or two of them drawn at random.
  for (const std::size_t most : {std::size_t{0}, std::size_t{2}}) {
    int moved = 0;
    for (const int id : kPeaks) {
      const VarUrizlevelData file = LevelSource::OfPackagedLevel(id).level;
      const BoardModel before(file);
      for (int deal = 0; deal < kDeals; ++deal) {
        VarUrizlevelData level = file;
        Random dice(static_cast<std::uint64_t>(deal));
        const bool isMoved = RearrangeShrouded(level, dice, most);
        const BoardModel after(level);
        // What the player sees, and so what it counts, is the same; what it cannot see is not, when anything moved.
        EXPECT_EQ(after.SeenHash(), before.SeenHash()) << id;
        EXPECT_EQ(CountColors(level), CountColors(file)) << id;
        EXPECT_EQ(after.FullHash() != before.FullHash(), isMoved) << id;
        if (most > 0) EXPECT_LE(ChangedAnimals(level, file), 2 * kRow) << id << " moved more than two rows";
        moved += isMoved ? 1 : 0;
        for (const BoxData& box : level.PresentBoxes()) {
          if (std::ssize(box.itemSlots) != kPenSlots) continue;
          EXPECT_FALSE(IsOneColor(box.itemSlots)) << id << " starts with a finished pen";
        }
      }
    }
    EXPECT_GT(moved, kDeals) << most;
  }
}

}  // namespace
}  // namespace zv::author
