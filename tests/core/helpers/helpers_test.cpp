/*
 * Calls small static helpers for number and version texts, counted collections, a serializable
 * table, delayed calls and scroll views, and compares what they return or leave behind. Most cases
 * run on the engine fixture, whose RunFor advances the time that a delayed call waits on. The
 * scroll cases use the UI fixture, because their views need a size and a place under its canvas.
 */
#include "core/helpers/collection_extension.h"
#include "core/helpers/extension.h"
#include "core/helpers/game_extension.h"
#include "core/helpers/scroll_rect_extension.h"
#include "core/helpers/serializable_dictionary.h"
#include "engine/serial/json.h"
#include "support/engine_test.h"
#include "support/ui_test.h"

namespace zv {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, NumbersAreGroupedWithDots) {
  const std::pair<int, const char*> cases[] = {{0, "0"},        {999, "999"},      {-999, "-999"},
                                               {1000, "1.000"}, {-1234, "-1.234"}, {1234567, "1.234.567"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(GameExtension::FormatNumber(number), text);
  // The fraction is rounded before the digits are grouped: 999.6 becomes 1000 and so gains a dot.
  EXPECT_EQ(GameExtension::FormatNumber(999.6f), "1.000");
}

TEST_F(HelpersTest, BundleCodes) {
  EXPECT_EQ(GameExtension::GetBundleCode("1.2.3"), 12030);
  EXPECT_EQ(GameExtension::GetBundleCode(""), 0);
  // Too few parts, a part that is no number and a huge first part are all refused, while the empty
  // text above gives 0.
  for (const char* bad : {"1.2", "1.x.3", "999999.0.0"}) {
    EXPECT_THROW(GameExtension::GetBundleCode(bad), std::invalid_argument) << bad;
  }
}

TEST_F(HelpersTest, CollectionsAreCountedAndDrawnFrom) {
  OrderedMap<BoosterType, int> used;
  for (const BoosterType type : {BoosterType::SHUFFLE, BoosterType::UNDO, BoosterType::SHUFFLE}) {
    CollectionExtension::AddIntValue(used, type);
  }
  // A repeated type adds to its count, and each entry's text ends in a space, the last one too.
  EXPECT_EQ(CollectionExtension::BoosterToString(used), "SHUFFLE: 2 UNDO: 1 ");

  std::vector<int> list{4};
  // Passing true takes the drawn element out, so the next draw meets an empty list and throws.
  EXPECT_EQ(CollectionExtension::GetRandom(list, true), 4);
  EXPECT_THROW(CollectionExtension::GetRandom(list), std::out_of_range);
}

TEST_F(HelpersTest, ADictionaryKeepsTheFirstOfRepeatedKeysAndDropsThoseWithoutAValue) {
  using Table = SerializableDictionary<std::string, int>;
  // The third key repeats A, so its value 3 is dropped; C is fourth and there are three values, so
  // it goes too.
  const auto table = FromJson<Table>(R"({"keys": ["A", "B", "A", "C"], "values": [1, 2, 3]})");
  EXPECT_EQ(ToJson(table), R"({"keys":["A","B"],"values":[1,2]})");
}

TEST_F(HelpersTest, ADelayedCallNeedsAnActiveOwner) {
  Component& owner = Node::Create("owner").Add<Component>();
  int calls = 0;
  Extension::StartDelayMethod(owner, 0.1f, [&] { ++calls; });
  RunFor(0.2f);
  Extension::Hide(owner);
  Extension::StartDelayMethod(owner, 0.1f, [&] { ++calls; });
  RunFor(0.2f);
  EXPECT_EQ(calls, 1);
}

using ScrollHelpersTest = UiTest;

TEST_F(ScrollHelpersTest, AViewIsSetAndGlidesOnlyAlongItsOwnAxis) {
  ScrollView& list = canvas.AddChild("list").Sized(500, 500).Add<ScrollView>();
  // Both views show 500 of a content of 1500, which leaves room to scroll.
  ScrollView& row = canvas.AddChild("row").Sized(500, 500).Add<ScrollView>(Axis::Horizontal);
  for (ScrollView* view : {&list, &row}) view->SetContentLength(1500);

  ScrollRectExtension::ScrollSetUp(list, ScrollDirection::VERTICAL, 0);
  ScrollRectExtension::ScrollSetUp(row, ScrollDirection::VERTICAL, 1);
  EXPECT_FALSE(list.IsEnabled());
  EXPECT_FALSE(row.IsEnabled());
  EXPECT_EQ(list.NormalizedPosition(), 0);
  EXPECT_EQ(row.Position(), 0) << "a horizontal row has no vertical position";
  // This overload takes no direction and works along the view's own axis.
  GameExtension::ScrollSetUp(list, 0.25f);
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0.25f);

  for (ScrollView* view : {&list, &row}) view->SetEnabled(true);
  ScrollRectExtension::ScrollToTop(list, ScrollDirection::VERTICAL, 0.5f);
  ScrollRectExtension::ScrollToTop(row, ScrollDirection::VERTICAL, 0.5f);
  RunFor(1);
  EXPECT_EQ(list.NormalizedPosition(), 1);
  EXPECT_EQ(row.Position(), 0);
  // Here 0.5 is where the glide ends, whereas the calls above took the list all the way to 1.
  GameExtension::ScrollToTop(row, 0.5f);
  RunFor(1);
  EXPECT_FLOAT_EQ(row.NormalizedPosition(), 0.5f);

  // A started row counts whole: 7 items in 3 columns need 3 rows, and 6 need 2.
  const std::tuple<int, int, int> rows[] = {{7, 3, 3}, {6, 3, 2}, {0, 3, 0}, {1, 4, 1}};
  for (const auto& [count, columns, expected] : rows) EXPECT_EQ(ScrollRectExtension::GetRow(count, columns), expected);
}

}  // namespace
}  // namespace zv
