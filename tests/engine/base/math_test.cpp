/*
 * Pins down the edge cases of turning floating-point values into whole numbers and of wrapping a
 * value into a length.
 */
#include "engine/base/math.h"

#include <limits>

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(MathTest, HalvesRoundToEvenAndWholeNumbersSaturate) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  // Ties go to the even neighbour, so 2.5 and 1.5 both round to 2. A plain cast of NaN or 1e20 to
  // int is undefined in C++, hence the fixed results 0 and the int limits.
  const struct {
    double value;
    int rounded, floor, ceil;
  } cases[] = {{0.5, 0, 0, 1},
               {1.5, 2, 1, 2},
               {2.5, 2, 2, 3},
               {-0.5, 0, -1, 0},
               {-2.5, -2, -3, -2},
               {2.4999, 2, 2, 3},
               {kNan, 0, 0, 0},
               {1e20, kMost, kMost, kMost},
               {-1e20, kLeast, kLeast, kLeast}};
  for (const auto& [value, rounded, floor, ceil] : cases) {
    EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(FloorToInt(value), floor) << value;
    EXPECT_EQ(CeilToInt(value), ceil) << value;
  }
}

TEST(MathTest, RepeatWrapsIntoTheLengthAndAHairBelowZeroStaysAtTheEnd) {
  const struct {
    // The sum of 360 and -1e-8 is not representable as a float and rounds to 360, so the result
    // can equal the length. A zero length gives 0.
    float value, length, wrapped;
  } cases[] = {{370, 360, 10},   {-90, 360, 270}, {720, 360, 0},  {-1e-8f, 360, 360},
               {-1e-9f, 12, 12}, {5, 0, 0},       {2.5f, 1, 0.5f}};
  for (const auto& [value, length, wrapped] : cases) EXPECT_FLOAT_EQ(Repeat(value, length), wrapped) << value;
}

}  // namespace
}  // namespace zv
