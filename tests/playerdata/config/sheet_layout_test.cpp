/*
 * Checks how the field declarations of a record type become sheet columns: their names, numbered
 * formats, converters and separators. Each test looks up members by name and compares the layout
 * found. The game's own config types pin the column names their sheets use, and a small local type
 * tries the attributes that rename, convert or leave out a column.
 */
#include "engine/serial/sheet_layout.h"

#include <string>

#include <gtest/gtest.h>

#include "commerce/shop/unlock/shop_unlock_feature_config_data.h"
#include "events/race/race_config.h"
#include "seasonal/halloween/halloween_config.h"
#include "seasonal/season_pass/battle_pass_config.h"

namespace zv {
namespace {

// Searches by member name and not by column name, so a renamed or ignored column is found too.
// Gives a copy, or `nullopt` if the type has no such member.
template <Record T>
std::optional<SheetColumnLayout> LayoutOf(std::string_view member) {
  for (const SheetColumnLayout& column : SheetLayout<T>()) {
    if (column.member == member) return column;
  }
  return std::nullopt;
}

struct NumberedColumns {
  std::optional<SheetColumnLayout> layout;
  std::string_view format;
};

TEST(SheetLayout, ListsOfTheRowTypesComeFromNumberedColumns) {
  const NumberedColumns uses[] = {{LayoutOf<ShopUnlockFeatureCsv>("unlockConditions"), "unlock_{0}"},
                                  {LayoutOf<ShopUnlockFeatureCsv>("buttonConditions"), "button_{0}"},
                                  {LayoutOf<ShopUnlockFeatureCsv>("popupConditions"), "popup_{0}"},
                                  {LayoutOf<RaceStageConfigCsv>("rewardFirst"), "r1_{0}"},
                                  {LayoutOf<RaceStageConfigCsv>("rewardSecond"), "r2_{0}"},
                                  {LayoutOf<RaceStageConfigCsv>("rewardThird"), "r3_{0}"},
                                  {LayoutOf<HalloweenStageConfigCsv>("items"), "item_{0}"},
                                  {LayoutOf<BattlePassRewardConfig>("normalRewards"), "normal_{0}"},
                                  {LayoutOf<BattlePassRewardConfig>("premiumRewards"), "premium_{0}"}};
  for (const auto& [layout, format] : uses) {
    // Stops the test before the dereferences below if the member is missing or has no numbered
    // columns; the format tells which entry it was.
    ASSERT_TRUE(layout && layout->columnFormat) << format;
    EXPECT_EQ(layout->columnFormat->ColumnFormat(), format);
    // A list spread over numbered columns has no single column of its own, so that name stays
    // empty.
    EXPECT_EQ(layout->column, "") << format;
  }
  // The number takes the place of `{0}`: `r3_{0}` with 2 becomes `r3_2`.
  EXPECT_EQ(LayoutOf<RaceStageConfigCsv>("rewardThird")->columnFormat->ColumnName(2), "r3_2");
  EXPECT_EQ(LayoutOf<BattlePassRewardConfig>("level")->column, "level") << "a plain member has a column of its name";
}

// Turns a float price into whole hundredths, cutting off what is left: 1.5 gives 150. 1.5 is exact
// in binary, so no rounding enters the check below.
struct ToCents final : csv::IConvert<float, int> {
  int Convert(const float& value) const override { return static_cast<int>(value * 100); }
};

// The separators belong to the whole type, the attributes to single fields. `cents` needs the
// converter because its cell is read as a float while the member is an int.
struct PriceRow {
  static constexpr csv::CsvClassCustomSeparator kCsvClassCustomSeparator{';'};
  static constexpr csv::CsvClassCustomPrimitiveArray kCsvClassCustomPrimitiveArray{'|'};
  std::string id;
  int cents = 0;
  int cache = 0;
  static constexpr auto Fields =
      std::tuple{Field{"id", &PriceRow::id}.Sheet(csv::CsvColumnAttribute{.ColumnName = "product_id"}),
                 Field{"cents", &PriceRow::cents}.Sheet(csv::ConverterAttribute(typeid(ToCents), typeid(float))),
                 Field{"cache", &PriceRow::cache}.Sheet(csv::CsvColumnIgnore{})};
};

TEST(SheetLayout, AColumnCanBeRenamedConvertedOrLeftOut) {
  const auto id = LayoutOf<PriceRow>("id");
  EXPECT_EQ(id->column, "product_id");
  const auto cents = LayoutOf<PriceRow>("cents");
  EXPECT_EQ(cents->column, "cents");
  ASSERT_TRUE(cents->converter);
  EXPECT_EQ(cents->converter->Type(), typeid(ToCents));
  EXPECT_EQ(cents->converter->FromType(), typeid(float));
  EXPECT_EQ(ToCents().Convert(1.5f), 150);
  // An ignored member stays in the layout with a flag and an empty column name, so code that walks
  // the layout has to check the flag.
  EXPECT_TRUE(LayoutOf<PriceRow>("cache")->ignored);
  EXPECT_EQ(LayoutOf<PriceRow>("cache")->column, "");

  EXPECT_EQ(SheetCellSeparator<PriceRow>(), ';');
  EXPECT_EQ(SheetPrimitiveArraySeparator<PriceRow>(), '|');
  // With no separator of its own, a type yields `nullopt` and not a default character.
  EXPECT_EQ(SheetCellSeparator<RaceStageConfigCsv>(), std::nullopt);
}

}  // namespace
}  // namespace zv
