/*
 * Checks that the map and the set keep insertion order through overwrites, erasures and refused
 * inserts.
 */
#include "engine/values/ordered_map.h"

#include <gtest/gtest.h>

#include "engine/values/ordered_set.h"

namespace zv {
namespace {

TEST(OrderedMap, KeepsInsertionOrderAtEveryLength) {
  for (const int count : {5, 25, 200}) {
    OrderedMap<std::string, int> map;
    for (int i = count; i > 0; --i) map[std::to_string(i)] = i;
    map.insert_or_assign("3", -3);
    EXPECT_TRUE(map.erase("4"));
    EXPECT_FALSE(map.erase("4"));
    EXPECT_FALSE(map.TryAdd("1", 0));
    map["4"] = 40;

    const std::vector<int> values = map.Values();
    ASSERT_EQ(std::ssize(values), count);
    // Keys go in from count down to 1. Overwriting 3 keeps its place, the refused TryAdd leaves 1
    // alone, and 4, erased and added again, moves to the end.
    EXPECT_EQ(std::vector(values.end() - 5, values.end()), (std::vector{5, -3, 2, 1, 40}));
    EXPECT_EQ(map.at("2"), 2);
    EXPECT_THROW(map.at("0"), std::out_of_range);
  }
}

TEST(OrderedSet, NeedsOnlyEqualityOfItsKeys) {
  OrderedSet<std::pair<int, int>> cells;
  // From i = 50 on the keys repeat and are refused; EraseIf then removes 2 to 49, which is 48
  // cells.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(cells.insert({i % 50, 0}), i < 50);
  EXPECT_EQ(cells.EraseIf([](auto cell) { return cell.first > 1; }), 48u);
  EXPECT_EQ(cells.Items(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
}

}  // namespace
}  // namespace zv
