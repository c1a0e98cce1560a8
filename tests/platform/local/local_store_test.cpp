/*
 * Checks how a local store turns dollar prices into the text and currency code a device shows,
 * with the country supplied through a settings file.
 */
#include "platform/local/local_store.h"

#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace zv {
namespace {

class LocalStoreTest : public EngineTest {
 protected:
  /// The store of a device in that country, as it prices these products.
  std::vector<StoreProduct> PricesIn(std::string_view country, std::vector<StoreProductDefinition> definitions) {
    // Folder and platform last for one call, so each country starts on a fresh device and nothing
    // carries over from the row before.
    const TempFolder folder;
    const Platform platform(
        {.dataDir = folder.Path() / "device",
         .settingsFile = folder.Write("settings.json", fmt::format(R"({{"deviceCountry": "{}"}})", country))});
    return Await(platform.GetStore().FetchProducts(std::move(definitions)));
  }
};

TEST_F(LocalStoreTest, PricesAreInTheDevicesCurrencyAndRoundedAsThere) {
  // A rate alone would not give these endings: 1.99 becomes CA$2.99 in Canada but ¥300 in Japan,
  // without decimals. BR is a country whose prices stay in dollars.
  const struct {
    std::string_view country;
    std::string_view code;
    std::string_view cheap;
    std::string_view dear;
  } cases[] = {{"US", "USD", "$1.99", "$99.99"}, {"FR", "EUR", "€1.99", "€99.99"},
               {"GB", "GBP", "£1.99", "£84.99"}, {"CA", "CAD", "CA$2.99", "CA$134.99"},
               {"JP", "JPY", "¥300", "¥15000"},  {"VN", "VND", "50000đ", "2500000đ"},
               {"BR", "USD", "$1.99", "$99.99"}};
  for (const auto& [country, code, cheap, dear] : cases) {
    const std::vector<StoreProduct> products = PricesIn(
        country,
        {{"coin_pack_1", "cheap", 1.99}, {"unlisted", "", 4.99}, {"free", "gratis", 0}, {"big", "dear", 99.99}});
    // Of the four products asked for, the first and last remain, in the order requested, so index
    // 1 is the "dear" one.
    ASSERT_EQ(products.size(), 2u) << country << ": a product without an id or a price is not sold";
    EXPECT_EQ(products[0].localizedPriceString, cheap) << country;
    EXPECT_EQ(products[1].localizedPriceString, dear) << country;
    EXPECT_EQ(products[0].isoCurrencyCode, code) << country;
    EXPECT_EQ(products[1].storeSpecificId, "dear");
  }
}

}  // namespace
}  // namespace zv
