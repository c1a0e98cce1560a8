/*
 * Checks two JSON importers and the merge that copies chosen parts of one level into another.
 * Expected levels are written as level source JSON, and both sides go through LevelSource before
 * they are compared, so layout and key order in the expected text do not matter. The two importers
 * fail differently: ZizoVazaNewJsonImporter fills a reason string that the caller passes in, while
 * ZizoVazaJsonImporter writes its reason to the log, which the tests read through LogCapture.
 */
#include <gmock/gmock.h>

#include "board/authoring/json_importer.h"
#include "board/authoring/level_import_merge.h"
#include "board/authoring/level_source.h"
#include "board/authoring/new_json_importer.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using testing::StartsWith;

/// Levels are compared as source text, which shows a difference well.
std::string Text(const VarUrizlevelData& level) { return LevelSource{level}.ToText(); }
std::string Text(std::string_view source) { return LevelSource::Parse(source).ToText(); }
// Both overloads put the box into an otherwise default level, so a difference in the text comes
// from the box itself.
std::string BoxText(const BoxData& box) { return Text(VarUrizlevelData{.boxes = {box}}); }
// The doubled braces are fmt's escape for literal ones; only the inner pair is replaced by the
// box.
std::string BoxText(std::string_view box) { return Text(fmt::format(R"({{"boxes": [{}]}})", box)); }

// Checks the reason before value(), so a refused import shows its message before the empty
// optional throws.
ZizoVazaLevelData ImportGrid(std::string_view json) {
  std::string reason;
  const auto level = ZizoVazaNewJsonImporter::Parse(json, 3, reason);
  EXPECT_EQ(reason, "");
  return level.value();
}

/// One holder with the given keys, in the middle of the grid.
BoxData ImportHolder(std::string_view keys) {
  // The keys are spliced in after a comma, so they must hold at least one JSON member; an empty
  // string would leave a trailing comma.
  return ImportGrid(fmt::format(R"({{"holderDataList": [{{"x": 15, "y": 25, {}}}]}})", keys)).boxes.at(0).value();
}

// The cell without a pathIndex comes first although it is listed last. Half the grid's width is
// taken off x: with gridSizeX 11, 1 becomes -4.5 and 9 becomes 3.5. The gridSizeY of -1 is not
// used as it stands: rows 20 and 25 land on -5 and 0. Null entries and the cell without a state
// add nothing.
TEST(GridImporter, ReadsTheLevelAndOrdersItsPath) {
  EXPECT_EQ(Text(ImportGrid(R"({"rank": "VeryHard", "gridSizeX": 11, "gridSizeY": -1, "holderDataList": [null],
      "gridData": [{"x": 9, "y": 25, "state": 1, "pathIndex": 1}, {"x": 4}, null, {"x": 1, "y": 20, "state": 1}]})")),
            Text(R"({"id": 3, "difficulty": "extreme", "pathType": "Tunnel", "samplesPerSegment": 30,
                     "pathWaypoints": [[-4.5, -5], [3.5, 0]], "boxes": []})"));
}

// An angle goes to the nearest quarter turn, so 89.5 counts as 90. A tie goes up: 45 gives Right,
// not Top. Angles outside 0 to 359 wrap round, so -90 is Left and 360 is Top.
TEST(GridImporter, RoundsDirections) {
  using enum GateDirection;
  for (const auto& [degrees, gate] : {std::pair{89.5, Right}, {180.5, Bottom}, {-90, Left}, {360, Top}, {45, Right}})
    EXPECT_EQ(ImportHolder(fmt::format(R"("directionValue": {})", degrees)).gateDirection, gate) << degrees;
}

// A Durability means something different for each state. On type 3 it repeats the colour, so 2
// becomes two Blue entries; on type 6 it is kept as a number; type 2 has none here and ends up
// with a count of 1.
TEST(GridImporter, ReadsBoxElements) {
  EXPECT_EQ(BoxText(ImportHolder(R"("width": 1, "height": 1, "states": [
      {"type": 2}, {"type": 3, "ColorType": 1, "Durability": 2}, {"type": 4, "ColorType": 14},
      {"type": 6, "ColorType": 18, "Durability": 3},
      {"type": 12, "Durability": 2, "GroupId": 5, "channelInfo": {"start": 1, "end": 2, "count": 3}}])")),
            BoxText(R"({"gateDirection": "Top", "slotCount": 1, "itemSlots": ["None"], "unlockRequiredCount": 1,
      "unlockRequiredColors": ["Blue", "Blue"], "lockedColor": "Yellow", "lockColor": "Bubblegum", "durability": 3,
      "passageCount": 2, "passageGroupId": 5, "passageChannelStart": 1, "passageChannelEnd": 2, "passageChannelCount": 3,
      "boxElementKinds": ["Glass_Stall", "Curtain", "Colored_Stall", "PadLockHolder", "Passage"]})"));
}

// The blue unit fills slots 1 and 3, but its ice lies on slot 3 alone. The unit of colour 6 finds
// no place in the result. The green unit has type 1 as well, yet fills just slot 4: it is the one
// at the gate.
TEST(GridImporter, ALongUnitTakesTheSlotAheadUnlessItIsAtTheGate) {
  EXPECT_EQ(BoxText(ImportHolder(R"("width": 2, "height": 3, "gameUnits": [null,
      {"ID": {"Color": 1, "type": 1, "SkinType": 1}, "States": [{"type": 7, "Durability": 3}]},
      {"ID": {"Color": 6}}, {"ID": {"Color": 4, "type": 1}, "States": [{"type": 5, "ColorType": 7}]}])")),
            BoxText(R"({"gateDirection": "Top", "slotCount": 6, "itemSlots": ["None",
      {"color": "Blue", "elementKinds": ["Long", "Expandable"]}, "None",
      {"color": "Blue", "frozenDurability": 3, "elementKinds": ["Frozen", "Long", "Expandable"]},
      {"color": "Green", "keyColor": "Orange", "elementKinds": ["KeyHolder"]}, "None"]})"));
}

// State 10 becomes the cover, with WrappedColor 4 read as Green, while state 8 leaves no trace.
TEST(GridImporter, AGarageQueueKeepsOnlyTheElementsThatWorkThere) {
  const BoxData garage = ImportHolder(R"("HolderType": 1, "states": [{"type": 12}], "gameUnits": [{"ID": {"Color": 1},
      "States": [{"type": 8}, {"type": 10, "SurpriseVehicleID": {"WrappedColor": 4}}]}])");
  const ItemSlotData covered{
      .color = ItemColor::Blue, .coverColor = ItemColor::Green, .elementKinds = {ItemElementKind::Covered}};
  // The whole slot is compared, so an element that slipped through would fail the test even with
  // the right colours.
  EXPECT_THAT(garage.garageSlots, testing::ElementsAre(covered));
}

TEST(GridImporter, GroupsConnectedRows) {
  // Rows 0, 1 and 3 are connected; the keys are those of rows 0 and 1.
  const auto groups = [](std::string_view row0, std::string_view row1) {
    // Each row is an empty cell followed by a connected unit; the extra keys go inside that unit's
    // type 11 state.
    const auto row = [](std::string_view keys) {
      return fmt::format(R"(null, {{"ID": {{"Color": 1}}, "States": [{{"type": 11{}}}]}})", keys);
    };
    // The list runs from the last row to the first, which is why row 0 is passed at the end and
    // the empty row 2 stands second.
    const BoxData box =
        ImportHolder(fmt::format(R"("gameUnits": [{}, null, null, {}, {}])", row(""), row(row1), row(row0)));
    // Slots 7, 5 and 1 hold rows 0, 1 and 3, so the groups below read in row order.
    return std::vector{box.itemSlots[7].connectedGroupId, box.itemSlots[5].connectedGroupId,
                       box.itemSlots[1].connectedGroupId};
  };
  // Rows 0 and 1 touch and share group 1; the gap at row 2 puts row 3 into a group of its own.
  EXPECT_EQ(groups("", ""), (std::vector{1, 1, 2}));
  // The link between two rows can be cut from either side: by Direction 2 on row 1, or by
  // Direction 1 on row 0 in the next check.
  EXPECT_EQ(groups("", R"(, "Direction": 2)"), (std::vector{1, 2, 3}));
  EXPECT_EQ(groups(R"(, "Direction": 1)", ""), (std::vector{1, 2, 3}));
  // The priority itself becomes row 1's group number, and rows 0 and 3 then both get 1.
  EXPECT_EQ(groups("", R"(, "RemoveColorPriority": 4)"), (std::vector{1, 4, 1}));
}

TEST(GridImporter, SaysWhyItSkipsALevel) {
  // Just the start of each reason is compared, since a parser's own words may follow. In the last
  // case the slot count is 4e18, far beyond a 32-bit int, and it must still be refused as too
  // large instead of wrapping to a small number.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "JSON parse failed: "},
      {"null", "holderDataList null"},
      {R"({"holderDataList": [{"HolderType": 4}]})", "HolderType 4 chưa hỗ trợ"},
      {R"({"holderDataList": [{"states": [{"type": 5}]}]})", "BOX code 5 chưa hỗ trợ"},
      {R"({"holderDataList": [{"gameUnits": [{"States": [{"type": 2}]}]}]})", "ITEM code 2 chưa hỗ trợ"},
      {R"({"holderDataList": [{"HolderType": 1, "states": [{"type": 6}]}]})", "Barn mang element khác Passage"},
      {R"({"holderDataList": [{"width": 2000000000, "height": 2000000000}]})", "level too large: slot count"},
  };
  for (const auto& [json, expected] : cases) {
    std::string reason;
    EXPECT_FALSE(ZizoVazaNewJsonImporter::Parse(json, 1, reason));
    EXPECT_THAT(reason, StartsWith(expected));
  }
}

// A few bytes of JSON can ask for a great many objects, so each kind of count has its own refusal:
// 1001 holders, 10000 slots, and durabilities adding up to 800, which type 3 would turn into as
// many colour entries.
TEST(GridImporter, RefusesAShortExportThatStandsForAHugeLevel) {
  const auto reasonFor = [](std::string_view holders) {
    std::string reason;
    ZizoVazaNewJsonImporter::Parse(fmt::format(R"({{"holderDataList": [{}]}})", holders), 1, reason);
    return reason;
  };
  std::string manyHolders = "{}";
  for (int i = 0; i < 1000; ++i) manyHolders += ", {}";
  EXPECT_THAT(reasonFor(manyHolders), StartsWith("level too large: box count"));
  EXPECT_THAT(reasonFor(R"({"width": 100, "height": 100})"), StartsWith("level too large: slot count"));
  EXPECT_THAT(reasonFor(R"({"states": [{"type": 3, "Durability": 400}, {"type": 3, "Durability": 400}]})"),
              StartsWith("level too large: Durability"));
}

TEST(FirstImporter, ReadsWordsAndWritesLegacyBoxElements) {
  // Colours are matched by exact case, so "blue" and "1" become None and just "Blue" counts,
  // whereas "tunnel" and "Tunnel" are both understood. The padlock state turns the second tunnel
  // into a PadLockHolder. A FrozenUnit without a durability gets 1, and its ice shows in itemSlots
  // but not in garageSlots.
  const auto level = ZizoVazaJsonImporter::Parse(R"({"capacity": 9, "rank": "Hard",
      "gridSetUp": {"gridSizeX": 10, "IsCloseConveyor": true}, "holderDataList": [
        {"direction": "Down", "holderType": "tunnel",
         "gameUnits": [{"color": "blue"}, {"color": "1"}, {"color": "Blue", "states": [{"type": "FrozenUnit"}]}]},
        {"x": 6, "y": 2, "holderType": "Tunnel", "gameUnits": [],
         "states": [{"type": "PadlockHolder", "ColorType": "Green"}, {"type": "ColorLockedHolder"}]}]})",
                                                 2);
  EXPECT_EQ(Text(level.value()), Text(R"({"id": 2, "difficulty": "hard", "pathCapacity": 9, "samplesPerSegment": 30,
      "pathWaypoints": [], "boxes": [
        {"worldPosition": [-5, 0], "holderType": "Barn", "gateDirection": "Bottom", "slotCount": 3,
         "itemSlots": ["None", "None", {"color": "Blue", "frozenDurability": 1, "elementKinds": ["Frozen"]}],
         "garageSlots": ["None", "None", "Blue"]},
        {"worldPosition": [1, 2], "holderType": "PadLockHolder", "slotCount": 0, "itemSlots": [],
         "lockColor": "Green", "durability": 1}]})"));

  LogCapture log;
  EXPECT_FALSE(ZizoVazaJsonImporter::Parse("{}", 1));
  EXPECT_FALSE(ZizoVazaJsonImporter::Parse("{", 1));
  EXPECT_EQ(log.Count("[ZizoVazaJsonImporter] holderDataList null in JSON"), 1);
  EXPECT_EQ(log.Count("[ZizoVazaJsonImporter] JSON parse failed: "), 1);

  // One unit plus 600 more makes 601, above the limit of 500. The parse failure count stays at 1
  // afterwards, so a refusal for size is not reported as bad JSON too.
  std::string units = "{}";
  for (int i = 0; i < 600; ++i) units += ", {}";
  EXPECT_FALSE(ZizoVazaJsonImporter::Parse(fmt::format(R"({{"holderDataList": [{{"gameUnits": [{}]}}]}})", units), 1));
  EXPECT_EQ(log.Count("[ZizoVazaJsonImporter] level too large: slot count 601 is above the limit of 500"), 1);
  EXPECT_EQ(log.Count("JSON parse failed"), 1);
}

TEST(ImportMerge, TakesOnlyTheChosenParts) {
  const auto merged = [](ImportParts parts) {
    // The target has two boxes and the source one, so each merge also shows what becomes of the
    // surplus box: it goes in both cases.
    ZizoVazaLevelData dst{LevelSource::Parse(R"({"version": 4, "boxes": [{"worldPosition": [1, 1], "size": [6, 14],
        "itemSlots": [{"expandableOnly": true}, {"expandableOnly": true}]}, {}]})")
                              .level};
    const ZizoVazaLevelData src{LevelSource::Parse(R"({"id": 2, "pathCapacity": 20,
        "boxes": [{"worldPosition": [9, 9], "durability": 2, "itemSlots": ["Blue", "None"]}]})")
                                    .level};
    ZizoVazaLevelImportMerge::Merge(dst, src, parts);
    return Text(dst);
  };

  // Even with all parts chosen, the target keeps its version and the box its size, while the
  // expandable marks are lost.
  EXPECT_EQ(merged(ZizoVazaLevelImportMerge::AllParts), Text(R"({"id": 2, "version": 4, "pathCapacity": 20,
      "boxes": [{"worldPosition": [9, 9], "size": [6, 14], "durability": 2, "itemSlots": ["Blue", "None"]}]})"));
  // Position, durability and path capacity stay the target's, though the id is still taken. The
  // expandable mark survives on slot 0, which receives an animal, but not on slot 1, which the
  // source leaves empty.
  EXPECT_EQ(merged(ImportParts::ItemData | ImportParts::KeepExpandable), Text(R"({"id": 2, "version": 4,
      "boxes": [{"worldPosition": [1, 1], "size": [6, 14],
                 "itemSlots": [{"color": "Blue", "elementKinds": ["Expandable"]}, "None"]}]})"));
}

}  // namespace
}  // namespace zv
