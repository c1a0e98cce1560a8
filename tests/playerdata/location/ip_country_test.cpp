/*
 * Checks how the player's country is fetched from a location service, played by the local backend,
 * and then kept. `FetchIfNeeded` takes the first valid answer; until then the country is unknown
 * and its code reads `ZZ`.
 */
#include "playerdata/location/ip_country.h"

#include "core/config/config_service.h"
#include "core/config/country_code_config.h"
#include "core/config/third_party_config.h"
#include "platform/local/local_backend.h"
#include "support/platform_test.h"

namespace zv {

namespace {

class IpCountryTest : public PlatformTest {
 protected:
  IpCountryTest() : PlatformTest(R"({"deviceCountry": "VN"})") {
    ConfigService::Register(ThirdPartyConfig{}).OnLoaded();
    ConfigService::Register(CountryCodeConfig{.alpha2ToAlpha3 = {{"VN", "VNM"}}});
  }

  void FetchAnswer(const std::string& body) {
    platform.Backend().AddRoute(OutsideService::Location, "/location/get",
                                [body](const WebRequest&) { return WebResponse{.status = kHttpOk, .body = body}; });
    Await(IpCountry::FetchIfNeeded());
  }
};

TEST_F(IpCountryTest, OnlyASignedRequestIsAnswered) {
  APIConfig& api = ConfigService::Get<ThirdPartyConfig>().apiConfig;
  const std::string secret = std::exchange(api.apiSecretKey, "wrong");
  // A request signed with the wrong key leaves the country unknown, so the later call with the
  // right key asks again.
  Await(IpCountry::FetchIfNeeded());
  EXPECT_TRUE(IpCountry::IsUnknown());
  EXPECT_EQ(IpCountry::Alpha3(), "");

  api.apiSecretKey = secret;
  Await(IpCountry::FetchIfNeeded());
  EXPECT_EQ(IpCountry::Alpha3(), "VNM");
}

TEST_F(IpCountryTest, TheFirstValidAnswerStaysForGood) {
  // Three letters, a digit in the code, a number, a missing key, null and a body that is not JSON
  // are all rejected.
  for (const char* body : {R"({"3": "USA"})", R"({"3": "U1"})", R"({"3": 4})", "{}", "null", "<html>"}) {
    FetchAnswer(body);
    EXPECT_EQ(IpCountry::Code(), "ZZ") << body;
  }
  // Spaces are trimmed and letters raised, so ` de ` becomes `DE`. The `FR` that follows comes too
  // late to replace it.
  FetchAnswer(R"({"3": " de "})");
  FetchAnswer(R"({"3": "FR"})");
  EXPECT_EQ(IpCountry::Code(), "DE");
}

}  // namespace

}  // namespace zv
