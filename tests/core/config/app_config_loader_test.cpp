/*
 * Registers config types in batches, loads them, and checks what the config service then holds.
 * The early batch is loaded by LoadAllConfigThirdPartyAsync and the rest by LoadAllAsync, and a
 * type asked for before its batch has arrived throws. The platform settings given to the fixture
 * supply the values expected in the third-party config.
 */
#include "core/config/app_config_loader.h"

#include <gmock/gmock.h>

#include "campaign/level/game_theme_config.h"
#include "core/config/country_code_config.h"
#include "core/config/third_party_config.h"
#include "core/log/log_helper.h"
#include "support/platform_test.h"

namespace zv {
namespace {

using testing::ThrowsMessage;

// Registered like the others but without an asset behind its key, to show what a failed load
// leaves.
struct MissingConfig {
  static constexpr std::string_view kAssetKey = "Test.MissingConfig";
  static constexpr auto Fields = std::tuple{};
};

class AppConfigLoaderTest : public PlatformTest {
 protected:
  AppConfigLoaderTest()
      : PlatformTest(R"({"location": {"host": "127.0.0.1", "port": 8443, "apiVersion": 3, "secretKey": "hush"}})") {}
};

TEST_F(AppConfigLoaderTest, EachBatchBringsItsOwnAssets) {
  AppConfigLoader::Add<ThirdPartyConfig>(ConfigBatch::Early);
  // With no batch named, the type waits for LoadAllAsync.
  AppConfigLoader::Add<CountryCodeConfig>();
  AppConfigLoader::Add<MissingConfig>();

  Await(AppConfigLoader::LoadAllConfigThirdPartyAsync());
  EXPECT_EQ(ConfigService::Get<ThirdPartyConfig>().apiConfig.apiSecretKey, "hush");
  EXPECT_EQ(ConfigService::Get<ThirdPartyConfig>().apiConfig.apiVersion, 3);
  // Joined from the host and the port of the fixture's settings.
  EXPECT_EQ(ConfigService::Get<ThirdPartyConfig>().apiConfig.url, "127.0.0.1:8443");
  // Passed as a function and not called here, because the matcher has to make the call itself to
  // catch the exception.
  EXPECT_THAT(&ConfigService::Get<CountryCodeConfig>,
              ThrowsMessage<std::logic_error>(testing::StrEq(
                  "[ConfigService] CountryCodeConfig chưa được load. Gọi AppConfigLoader.LoadAllAsync() trước.")));

  Await(AppConfigLoader::LoadAllAsync());
  EXPECT_EQ(ConfigService::Get<CountryCodeConfig>().GetAlpha3("VN"), "VNM");
  EXPECT_EQ(ConfigService::Get<CountryCodeConfig>().GetAlpha3("ZZ"), "");
  // One missing asset does not stop the batch, whose other config was found above. Find answers
  // null for it, whereas Get throws.
  EXPECT_EQ(ConfigService::Find<MissingConfig>(), nullptr);
  EXPECT_THROW(ConfigService::Get<MissingConfig>(), std::logic_error);
}

TEST_F(AppConfigLoaderTest, ATypeOutsideANamespaceIsStoredUnderItsBareName) {
  // The registration lines counted below are logged only while this is on. The flag is static, so
  // it is switched off again for later tests.
  LogHelper::ShowLog = true;
  AppConfigLoader::Add<GameThemeConfig>();
  AppConfigLoader::Add<ThirdPartyConfig>(ConfigBatch::Early);
  // Added to both batches on purpose: each batch registers it once, which gives the count of 2.
  AppConfigLoader::Add<ThirdPartyConfig>();
  Await(AppConfigLoader::LoadAllConfigThirdPartyAsync());
  Await(AppConfigLoader::LoadAllAsync());
  LogHelper::ShowLog = false;
  EXPECT_EQ(GameThemeConfig::kAssetKey, "GameThemeConfig");
  EXPECT_NE(ConfigService::Find<GameThemeConfig>(), nullptr);
  EXPECT_EQ(log.Count("[ConfigService] Registered: GameThemeConfig"), 1);
  EXPECT_EQ(log.Count("[ConfigService] Registered: ThirdPartyConfig"), 2);
}

}  // namespace
}  // namespace zv
