/*
 * Pins the stored form of a level record in JSON and MessagePack and how records of older shape
 * are read. Defaults, field order and the difference between nil, empty and absent values are part
 * of that form, so a changed expectation here means that existing level files read differently.
 * The last tests cover the GetEffective methods, which choose between legacy fields and the lists
 * that replaced them.
 */
#include <gmock/gmock.h>

#include "board/level/var_urizlevel_data.h"
#include "engine/serial/json.h"
#include "engine/serial/message_pack.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = ItemElementKind;

TEST(LevelRecord, WritesEveryFieldInOrder) {
  EXPECT_EQ(ToJson(ItemSlotData{}),
            R"({"color":0,"elementKind":0,"mysteryLinkBack":false,"keyColor":0,"frozenDurability":0,)"
            R"("expandableOnly":false,"coverColor":0,"connectedGroupId":0,"elementKinds":null})");
  // The bounds go in as two corners, (1, 2) and (4, 8), and are written as a corner and a size: 4
  // - 1 = 3 and 8 - 2 = 6.
  EXPECT_EQ(ToJson(VarUrizlevelData{.levelBounds = {{1, 2}, {4, 8}}}),
            R"({"id":1,"difficulty":0,"pathType":0,"pathCapacity":12,"samplesPerSegment":8,"cornerRadius":0.5,)"
            R"("pathWaypoints":null,"boxes":null,"pathCounterOffset":[0.0,0.0],"levelBounds":[1.0,2.0,3.0,6.0],)"
            R"("levelBoundsActive":[0.0,0.0,0.0,0.0],"version":0})");
  EXPECT_EQ(ToValue(BoxData{}).AsMap().size(), 21);
}

TEST(LevelRecord, KeepsNullAndEmptyListsApart) {
  // One list is set to empty and garageSlots is left null; a reader that merged the two states
  // would fail one of the checks below.
  const BoxData box{.itemSlots = NullableList<ItemSlotData>::Empty(), .garageExpandable = {true, false}};
  const auto read = FromMessagePack<BoxData>(ToMessagePack(box));
  EXPECT_EQ(read, box);
  EXPECT_FALSE(read.itemSlots.IsNull());
  EXPECT_TRUE(read.garageSlots.IsNull());
}

TEST(LevelRecord, ANilSlotIsEmptyAndStaysNilButASlotWithoutAColourIsRed) {
  const auto level = FromJson<VarUrizlevelData>(
      R"({"Id": 9, "boxes": [null, {"itemSlots": [null, {}, {"color": 10}], "garageSlots": [{}, null]}]})");
  // Keys are case-sensitive: "Id" is not the id, so the 9 is passed over and the default 1
  // remains.
  EXPECT_EQ(level.id, 1);
  ASSERT_EQ(level.boxes.size(), 2);
  EXPECT_EQ(level.boxes[0], std::nullopt);
  // Three ways to leave a slot open or not: null is a nil slot, an empty object takes the default
  // colour, which is red, and colour 10 is None.
  const BoxData& box = *level.boxes[1];
  EXPECT_THAT(box.itemSlots, ElementsAre(ItemSlotData::FromNil(), ItemSlotData{.color = ItemColor::Red},
                                         ItemSlotData{.color = ItemColor::None}));
  // Both count as empty, but only the first is nil. The difference decides how each is written
  // back.
  EXPECT_TRUE(box.itemSlots[0].IsEmpty() && box.itemSlots[2].IsEmpty());
  EXPECT_FALSE(box.itemSlots[2].IsNil());

  // Written back, a nil is a nil again, and an empty slot a whole record.
  const Bytes bytes = ToMessagePack(level);
  const Value written = ParseMessagePack(bytes)["boxes"].AsArray().at(1);
  EXPECT_TRUE(written["itemSlots"].AsArray().at(0).IsNil());
  EXPECT_EQ(written["itemSlots"].AsArray().at(2).AsMap().size(), 9);
  EXPECT_TRUE(written["garageSlots"].AsArray().at(1).IsNil());
  EXPECT_EQ(FromMessagePack<VarUrizlevelData>(bytes), level);
  EXPECT_EQ(box.GetEffectiveGarageSlots().at(1), ItemSlotData::FromNil());
}

TEST(LevelRecord, ANullBoxKeepsItsPlaceAndIsWrittenBackAsNil) {
  const BoxData spare{.holderType = BoxHolderType::ExtraHolder, .slotCount = 6};
  const VarUrizlevelData level{.boxes = {BoxData{}, std::nullopt, spare}};
  const Bytes bytes = ToMessagePack(level);
  const Value written = ParseMessagePack(bytes);
  // Boxes are known by their index, so a null one must hold its place; dropping it would move the
  // spare box from 2 to 1.
  EXPECT_TRUE(written["boxes"].AsArray().at(1).IsNil());

  const auto read = FromMessagePack<VarUrizlevelData>(bytes);
  EXPECT_EQ(read, level);
  ASSERT_EQ(read.boxes.size(), 3);
  EXPECT_EQ(read.boxes[1], std::nullopt);
  EXPECT_EQ(read.boxes[2], spare);
  EXPECT_EQ(ToMessagePack(read), bytes);

  // The search has to step over the null box at index 1 to reach the extra holder at 2.
  EXPECT_TRUE(read.HasExtraHolder());
  EXPECT_FALSE((VarUrizlevelData{.boxes = {std::nullopt, BoxData{}}}).HasExtraHolder());
  std::vector<int> slotCounts;
  // PresentBoxes leaves out the null box and keeps the order: the default box with 4 slots, then
  // the spare with 6.
  for (const BoxData& box : read.PresentBoxes()) slotCounts.push_back(box.slotCount);
  EXPECT_THAT(slotCounts, ElementsAre(4, 6));
}

TEST(LevelRecord, AMisshapenRecordIsRefusedWithItsPlace) {
  // The message starts with the path to the bad value, indices counted from 0 with null entries
  // included. A list or a box may be null, a vector may not, and an object with numbered keys does
  // not pass as a list.
  const std::vector<std::pair<std::string_view, std::string_view>> cases{
      {R"({"boxes": [{}, 3]})", "boxes[1]: "},
      {R"({"boxes": [null, {"itemSlots": 5}]})", "boxes[1].itemSlots: "},
      {R"({"boxes": [{"itemSlots": [true]}]})", "boxes[0].itemSlots[0]: "},
      {R"({"boxes": [{"worldPosition": null}]})", "boxes[0].worldPosition: "},
      {R"({"pathCounterOffset": null})", "pathCounterOffset: "},
      {R"({"boxes": {"0": {}}})", "boxes: "},
  };
  for (const auto& [text, place] : cases) {
    // As a level file holds it.
    const Bytes bytes = WriteMessagePack(ParseJson(text));
    try {
      FromMessagePack<VarUrizlevelData>(bytes);
      // Reached only if the record was read without an error.
      ADD_FAILURE() << text;
    } catch (const SerialError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(place)) << text;
    }
  }
}

TEST(LevelRecord, LegacyElementsHideTheCurrentOnes) {
  ItemSlotData slot{.elementKinds = {Kind::Glass}};
  EXPECT_THAT(slot.GetEffectiveElementKinds(), ElementsAre(Kind::Glass));
  // Once a legacy field is set, the list with Glass no longer counts. The kinds come from the two
  // old fields alone, here Frozen and Expandable.
  slot.elementKind = Kind::Frozen;
  slot.expandableOnly = true;
  EXPECT_THAT(slot.GetEffectiveElementKinds(), ElementsAre(Kind::Frozen, Kind::Expandable));

  BoxData box{.holderType = BoxHolderType::Barn, .boxElementKinds = {BoxHolderType::Passage}};
  // Barn in the legacy field hides nothing, so the list applies; PadLockHolder below does hide it.
  EXPECT_THAT(box.GetEffectiveBoxElementKinds(), ElementsAre(BoxHolderType::Passage));
  box.holderType = BoxHolderType::PadLockHolder;
  EXPECT_THAT(box.GetEffectiveBoxElementKinds(), ElementsAre(BoxHolderType::PadLockHolder));
}

TEST(LevelRecord, ALegacyGarageQueueHidesTheCurrentOne) {
  BoxData box{.garageExpandable = {true}, .garageSlots = {{.color = ItemColor::Pink}}};
  // The legacy garageExpandable is enough to hide the pink slot, even with no legacy items to show
  // instead.
  EXPECT_THAT(box.GetEffectiveGarageSlots(), IsEmpty());
  box.garageItems = {ItemColor::Blue, ItemColor::Red};
  // Flags and items pair up by index. Blue gets the one flag; Red has none left and becomes a
  // plain slot, equal to the default one.
  EXPECT_THAT(box.GetEffectiveGarageSlots(),
              ElementsAre(ItemSlotData{.color = ItemColor::Blue, .elementKinds = {Kind::Expandable}}, ItemSlotData{}));
}

}  // namespace
}  // namespace zv
