/*
 * Runs ElementApplier over hand-built records and checks what ends up on the item or box.
 * ApplyGarageItemElements and ApplyBoxElements turn a record's element kinds into live elements.
 * BuildPadlockColorRemap scans a whole level and leaves a table that ResolvePadlockDisplay reads,
 * so it runs first, and again after the art changes.
 */
#include "board/elements/element_applier.h"

#include "board/elements/color_locker/color_locker.h"
#include "board/elements/element_test.h"
#include "board/elements/key/key_holder_unit.h"
#include "board/level/var_urizlevel_data.h"

namespace zv {

namespace {

using enum ItemColor;
using Kind = ItemElementKind;
using ElementApplierTest = ElementTest;

TEST_F(ElementApplierTest, SortsByPriorityAndKeepsTheRecordsOrderWithinOne) {
  EXPECT_EQ(ElementApplier::SortByApplyPriority(
                {Kind::Frozen, Kind::Covered, Kind::Screw, Kind::Glass, Kind::Mystery, Kind::Expandable}),
            (std::vector{Kind::Glass, Kind::Screw, Kind::Expandable, Kind::Mystery, Kind::Covered, Kind::Frozen}));
}

TEST_F(ElementApplierTest, AGarageItemKeepsGlassUnderItsTowelAndLosesOtherKinds) {
  Item& item = MakeItem(Red);
  // Covered is listed first and Glass last, yet the glass ends up underneath: the item plays as
  // Blue, and the colour below the towel is Glass instead of Red.
  ElementApplier().ApplyGarageItemElements(
      item, {.keyColor = Green,
             .coverColor = Blue,
             .elementKinds = {Kind::Covered, Kind::Mystery, Kind::Screw, Kind::KeyHolder, Kind::Glass}});
  EXPECT_EQ(item.Color(), Blue);
  EXPECT_EQ(item.CoveredRealColor(), Glass);
  EXPECT_FALSE(item.IsMysteryHidden() || item.IsBlockerActive());
  EXPECT_FALSE(item.GetElement<KeyHolderUnit>()) << "garage items lose their keys";
}

TEST_F(ElementApplierTest, ACurtainTakesItsLastColourAndLocksWithoutDataAreLeftOut) {
  Box& box = MakeBox(".. ..");
  BoxData record{.boxElementKinds = {BoxHolderType::Curtain, BoxHolderType::Glass_Stall, BoxHolderType::PadLockHolder,
                                     BoxHolderType::Surprise_Crate, BoxHolderType::Passage}};
  ElementApplier().ApplyBoxElements(box, record);
  EXPECT_FALSE(box.IsLocked());

  // The None at the end is skipped, so the last real colour, Green, wins.
  record.unlockRequiredColors = {Blue, Green, None};
  ElementApplier().ApplyBoxElements(box, record);
  EXPECT_EQ(box.GetElement<ColorLocker>()->TargetColor(), Green);
}

TEST_F(ElementApplierTest, LocksWithoutArtTakeFreeColoursThatNoAnimalHasFirst) {
  struct Case {
    std::vector<ItemColor> art;
    ItemColor brown;
    ItemColor pink;
  };
  VarUrizlevelData record;
  record.boxes = {BoxData{.holderType = BoxHolderType::PadLockHolder, .lockColor = Pink},
                  BoxData{.holderType = BoxHolderType::PadLockHolder, .lockColor = Red},
                  BoxData{.itemSlots = {{.color = Blue, .elementKind = Kind::KeyHolder, .keyColor = Brown}}}};

  ElementApplier applier;
  // The lock colours are Pink and Red, plus Brown from the key; Blue is an animal. With art for
  // Red, Blue and Green, Brown takes Green, which no animal has, and Pink gets the Blue that is
  // left. With Red and Blue, Brown uses up Blue and Pink stays itself. Without art each colour
  // stays itself.
  for (const Case& expected :
       {Case{{Red, Blue, Green}, Green, Blue}, Case{{Red, Blue}, Blue, Pink}, Case{{}, Brown, Pink}}) {
    ConfigService::Get<ZizoVazaConfig>().padlockAssetColors = expected.art;
    applier.BuildPadlockColorRemap(record);
    EXPECT_EQ(applier.ResolvePadlockDisplay(Red), Red);
    EXPECT_EQ(applier.ResolvePadlockDisplay(Brown), expected.brown);
    EXPECT_EQ(applier.ResolvePadlockDisplay(Pink), expected.pink);
  }
}

}  // namespace

}  // namespace zv
