/*
 * Checks how boxes along a path become passage spans. Group gathers neighbours of equal count into
 * runs of box indices, while Plan turns the same positions and counts into spans with a From and
 * To in arc length, linked through Prev and Next. GlassLine, CountPosition and GatePoses then read
 * a span together with the path it was planned on.
 */
#include "board/elements/passage/passage_layout.h"

#include <gtest/gtest.h>

#include "board/elements/passage/passage_runs.h"
#include "play/path/baked_path.h"

namespace zv {

namespace {

using Runs = std::vector<std::vector<int>>;

constexpr float kMargin = 3;
constexpr float kClose = 0.002f;

/// 100 long, to the right.
BakedPath Straight() { return {{{0, 0, 0}, {100, 0, 0}}, PathType::Tunnel}; }
/// 120 round, counter-clockwise from the bottom left.
BakedPath Loop() { return {{{0, 0, 0}, {40, 0, 0}, {40, 20, 0}, {0, 20, 0}, {0, 0, 0}}, PathType::Loop}; }

TEST(PassageRunsTest, GroupsNeighboursWithTheSameCount) {
  EXPECT_EQ(PassageRuns::Group({}, {}, true), Runs{});
  EXPECT_EQ(PassageRuns::Group({20, 10, 30}, {3, 3, 5}, false), (Runs{{1, 0}, {2}}));
  // A count of 0 joins no run and parts its neighbours, though both of them count 3.
  EXPECT_EQ(PassageRuns::Group({10, 20, 30}, {3, 0, 3}, false), (Runs{{0}, {2}}));
  EXPECT_EQ(PassageRuns::Group({30, 10, 20}, {2, 2, 2}, true), (Runs{{1, 2, 0}}));
  // On a loop a run may pass the start: box 3 at 40 comes before boxes 0 and 1, in travel order.
  EXPECT_EQ(PassageRuns::Group({10, 20, 30, 40}, {1, 1, 2, 1}, true), (Runs{{2}, {3, 0, 1}}));
}

TEST(PassageLayoutTest, JoinsCloseRunsUnlessABoxIsBetween) {
  const auto joined = PassageLayout::Plan(Straight(), {30, 39.7f}, {1, 2}, kMargin);
  // Alone, each span would reach 3.95 past its box, to 33.95 and from 35.75. That gap of 1.8
  // closes at the midpoint, 34.85; with the box at 39.9 the gap is 2 and stays open.
  EXPECT_EQ(joined[0].Next, 1);
  EXPECT_EQ(joined[1].Prev, 0);
  EXPECT_NEAR(joined[0].To, 34.85f, kClose);
  EXPECT_NEAR(joined[1].From, 34.85f, kClose);
  EXPECT_NEAR(joined[0].From, 26.05f, kClose);
  EXPECT_TRUE(joined[0].ReverseLine && joined[1].ReverseLine);

  EXPECT_FALSE(PassageLayout::Plan(Straight(), {30, 39.9f}, {1, 2}, kMargin)[0].Next);
  const auto parted = PassageLayout::Plan(Straight(), {30, 39.7f, 35}, {1, 2, 0}, kMargin);
  EXPECT_FALSE(parted[0].Next);
  EXPECT_NEAR(parted[0].To, 33, kClose) << "no room to overhang";
}

TEST(PassageLayoutTest, RunsIntoTheEndsOfAnOpenPath) {
  const auto spans = PassageLayout::Plan(Straight(), {6, 94}, {1, 2}, kMargin);
  EXPECT_TRUE(!spans[0].StartGate && spans[0].EndGate && spans[1].StartGate && !spans[1].EndGate);
  EXPECT_EQ(spans[0].From, 0);
  EXPECT_NEAR(PassageLayout::GlassLine(Straight(), spans[1], 0).front().x, 100, kClose);
}

TEST(PassageLayoutTest, WrapsAcrossALoopsStartAndEndsOnARingOfJoins) {
  const auto spans = PassageLayout::Plan(Loop(), {5, 60, 115}, {2, 0, 2}, kMargin);
  ASSERT_EQ(spans.size(), 1u);
  // The 10 between the boxes across the start, plus 3.95 at each end.
  EXPECT_NEAR(spans[0].To - spans[0].From, 17.9f, kClose);
  EXPECT_NEAR(glm::length(PassageLayout::CountPosition(Loop(), spans[0])), 0, kClose);

  for (const PassageSpan& span : PassageLayout::Plan(Loop(), {10, 70}, {1, 2}, 29)) EXPECT_TRUE(span.Prev && span.Next);
}

TEST(PassageLayoutTest, AnEndOnASlopeSeeksAStraightStretch) {
  const BakedPath path({{0, 0, 0}, {30, 0, 0}, {33, 4, 0}, {70, 4, 0}}, PathType::Tunnel);
  const float slopeEnd = 35;
  const float pushedOn = PassageLayout::Plan(path, {28}, {1}, kMargin)[0].To;
  EXPECT_GT(pushedOn, slopeEnd);
  EXPECT_LT(pushedOn, slopeEnd + 0.6f);
  // The slope covers arc length 30 to 35. The box at 36 needs its margin from 33 on, so the end
  // cannot move past the slope and stops before it.
  EXPECT_NEAR(PassageLayout::Plan(path, {28, 36}, {1, 0}, kMargin)[0].To, 29.75f, kClose);
}

TEST(PassageLayoutTest, OnlyTheHigherGateOfASlopingTunnelFlips) {
  PassageSpan span;
  span.From = 44;
  span.To = 54;
  const auto [start, end] = PassageLayout::GatePoses(Loop(), span, 0.3f, -0.3f, 1);
  EXPECT_FALSE(start.Flipped);
  EXPECT_TRUE(end.Flipped);
  // Arc lengths 44 and 54 lie on the rising right side, at heights 4 and 14; both gates come out
  // 0.3 lower.
  EXPECT_NEAR(start.Position.y, 3.7f, kClose);
  EXPECT_NEAR(end.Position.y, 13.7f, kClose);
  EXPECT_NEAR(start.Up.y, 1, kClose);
  EXPECT_NEAR(end.Up.y, 1, kClose);

  span.To = span.From;
  EXPECT_EQ(PassageLayout::GlassLine(Loop(), span, 1).size(), 2u);
}

}  // namespace

}  // namespace zv
