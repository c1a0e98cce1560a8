/*
 * Checks that macro-declared enums list their values and names in declared order, and that parsing
 * takes a name or a number and gives nullopt otherwise.
 */
#include "engine/values/enum.h"

#include <gtest/gtest.h>

#include "engine/values/text.h"

namespace zv {
namespace {

// Wheat follows Weed = -1 and so is 0, Kale follows Corn and is 6, and 3 falls in the gap.
ZV_ENUM(Crop, Weed = -1, Wheat,  // A comment is no part of a name.
        Corn = 5, Kale, );

struct Barn {
  ZV_MEMBER_ENUM(Door, Open, Shut);
};

TEST(Enum, NamesFollowTheDeclaredNumbers) {
  EXPECT_EQ(EnumValues<Crop>(), (std::vector{Crop::Weed, Crop::Wheat, Crop::Corn, Crop::Kale}));
  EXPECT_EQ(Join(EnumValues<Crop>(), " "), "Weed Wheat Corn Kale");
  EXPECT_EQ(NameOf(Barn::Door::Shut), "Shut");
  EXPECT_EQ(NameOf(Crop{3}), "3");
  EXPECT_FALSE(IsDefined(Crop{3}));
}

TEST(Enum, ParsesNamesAndNumbers) {
  EXPECT_EQ(ParseEnum<Crop>("Kale"), Crop::Kale);
  EXPECT_EQ(ParseEnum<Crop>("-1"), Crop::Weed);
  EXPECT_EQ(ParseEnum<Crop>("kale", LetterCase::Ignore), Crop::Kale);
  EXPECT_EQ(ParseEnum<Crop>("kale"), std::nullopt);
  EXPECT_EQ(ParseEnum<Crop>(""), std::nullopt);
}

}  // namespace
}  // namespace zv
