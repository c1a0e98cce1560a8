/*
 * Checks that a level and its solution survive being written as text and parsed again, and that
 * bad source is refused with a SerialError naming the place of the mistake.
 */
#include "board/authoring/level_source.h"

#include <gmock/gmock.h>

#include "engine/serial/serial_error.h"
#include "engine/values/text.h"

namespace zv {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(LevelSource, ReadsBackWhatItWritesInShortLines) {
  const ItemSlotData frozen{.frozenDurability = 2, .elementKinds = {ItemElementKind::Frozen}};
  LevelSource source{{.id = 7, .difficulty = DifficultyType::hard, .cornerRadius = 0.1f}};
  // Sixty points are too many for one line, so the writer has to wrap them, and 1e-7 must come
  // back as exactly the same float.
  source.level.pathWaypoints = std::vector(60, Vec2(-10.25f, 1e-7f));
  // The null box in the middle must keep its place, because solution taps name boxes by index.
  source.level.boxes = {BoxData{.itemSlots = {frozen, frozen, {.color = ItemColor::None}, frozen, {}}}, std::nullopt,
                        BoxData{.garageExpandable = {true}, .garageSlots = NullableList<ItemSlotData>::Empty()}};
  source.solution = std::vector(20, SolutionTap{0.3f, 2});

  const std::string text = source.ToText();
  EXPECT_EQ(LevelSource::Parse(text), source) << text;
  EXPECT_THAT(text, HasSubstr(R"("difficulty": "hard")"));
  // A field left at its default is not written.
  EXPECT_THAT(text, Not(HasSubstr("pathCapacity")));
  for (const std::string& line : Split(text, '\n')) EXPECT_LE(line.size(), 120) << line;
}

TEST(LevelSource, SaysWhatIsWrongAndWhere) {
  // A tap on a null box is refused just like one past the end of the list.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "malformed JSON"},
      {"[]", "a level is a JSON object"},
      {R"({"capacity": 3})", R"(unknown key "capacity")"},
      {R"({"boxes": [3]})", "boxes[0]: expected an object"},
      {R"({"boxes": [{}, {"itemSlots": ["Red", {"colour": "Red"}]}]})", "boxes[1].itemSlots[1]: unknown key"},
      {R"({"boxes": [{"garageSlots": ["Mauve"]}]})", R"(boxes[0].garageSlots[0].color: "Mauve")"},
      {R"({"boxes": [{}], "solution": [{"box": 1}]})", "solution[0]: there is no box 1"},
      {R"({"boxes": [null, {}], "solution": [{"box": 0}]})", "solution[0]: there is no box 0"},
  };
  for (const auto& [json, message] : cases)
    EXPECT_THAT([&] { LevelSource::Parse(json); }, testing::ThrowsMessage<SerialError>(HasSubstr(message))) << json;
}

}  // namespace
}  // namespace zv
