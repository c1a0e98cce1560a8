/*
 * Covers what a platform needs from its surroundings: settings, data folders, the event log and
 * the switches that make outside services fail. Bad input at start-up must end in a single
 * readable error, while a full disk under the event log must not disturb the caller.
 */
#include "platform/platform.h"

#include <gmock/gmock.h>

#include "engine/assets/content_path.h"
#include "engine/values/version.h"
#include "platform/device_info.h"
#include "platform/event_log.h"
#include "platform/outside_world.h"
#include "platform/settings.h"
#include "support/platform_test.h"
#include "support/refusing_disk.h"

namespace zv {
namespace {

using testing::HasSubstr;

// Matches a runtime_error whose message contains the text and has no line break, so that it fits
// on one line of a log.
auto FailsInOneLineWith(const std::string& text) {
  return testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(text), Not(HasSubstr("\n"))));
}

TEST(Settings, ThePackagedOnesNameNoServer) {
  const Settings settings = Settings::Load();
  EXPECT_THAT((std::vector{settings.TimeUrl, settings.ConnectivityUrl, settings.PingAddress, settings.Location.Host,
                           settings.GiftCode.Host, settings.ConversionReportUrl, settings.PurchaseReportUrl}),
              testing::Each(""));
}

TEST(Settings, OverridesReplaceOnlyWhatTheyName) {
  const TestDevice device(R"({"giftCode": {"host": "127.0.0.1"}})");
  EXPECT_EQ(device.platform.GetSettings().GiftCode.Host, "127.0.0.1");
  // The override names only the host, so its sibling inside the same giftCode group must keep the
  // packaged value. Groups are merged, not replaced.
  EXPECT_EQ(device.platform.GetSettings().GiftCode.SecretKey, Settings::Load().GiftCode.SecretKey);
}

TEST(Settings, ABadFileIsOneClearError) {
  // The cases go from broken syntax to a wrong top-level type, a wrong field type, a port above
  // 65535, a misspelt name and a bad key. Nested errors give the dotted path, as in giftCode.port.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"timeUrl\" 1", "settings.json: malformed JSON"},         {"[]", "expected a map"},
      {R"({"giftCode": {"port": "x"}})", "giftCode.port: expected"}, {R"({"giftCode": {"port": 70000}})", "not a port"},
      {R"({"location": {"hots": ""}})", "no setting \"hots\""},      {R"({"levelKey": "abc"})", "levelKey"}};
  for (const auto& [json, message] : cases) EXPECT_THAT([&] { TestDevice{json}; }, FailsInOneLineWith(message));
  EXPECT_THAT([] { Settings::Load("/no/such.json"); }, FailsInOneLineWith("/no/such.json"));
}

TEST(Platform, AnUnwritableFolderIsOneClearError) {
  const TempFolder folder;
  // A path below a regular file can never become a folder, so this fails whatever rights the user
  // running the test has.
  const std::filesystem::path blocked = folder.Write("file", "") / "below";
  EXPECT_THAT([&] { Platform({.dataDir = blocked}); }, FailsInOneLineWith(blocked));
  EXPECT_THAT([&] { Platform({.dataDir = folder.Path(), .backendDir = blocked}); }, FailsInOneLineWith(blocked));
  // The failed constructions above must not leave a half-built platform registered as the current
  // one.
  EXPECT_THROW(Platform::Get(), std::logic_error);
}

TEST(Platform, EachDataFolderIsOneDevice) {
  const TempFolder folder;
  const auto deviceIn = [&](const char* name) {
    // The platform is a temporary that ends with this statement, so calling twice with the same
    // name amounts to two runs of one device.
    return DeviceInfo(Platform({.dataDir = folder.Path() / name}).Device());
  };
  // Set before the platform is built, since the country is read from the environment while the
  // device starts.
  setenv("LC_ALL", "vi_VN.UTF-8", 1);
  const DeviceInfo first = deviceIn("a");
  unsetenv("LC_ALL");
  EXPECT_EQ(first.LocaleCountry, "VN");
  EXPECT_GE(Version::Parse(first.AppVersion).value().Build, 0);
  EXPECT_EQ(deviceIn("a").Id, first.Id);
  EXPECT_NE(deviceIn("b").Id, first.Id);
}

TEST(EventLog, AppendsALineAnEvent) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "events.jsonl";
  // This log is closed at once. The next one opens the same file and must add to it rather than
  // start over.
  EventLog(file).Record("haptics", "tap");
  EventLog events(file);
  events.Record("analytics", "level_end", Value::Object({{"level", 3}, {"note", "a\nb"}}));
  // The line break inside the note stays escaped, which keeps each event on a line of its own.
  EXPECT_EQ(RequireFile(file), R"({"sink":"haptics","name":"tap","params":{}}
{"sink":"analytics","name":"level_end","params":{"level":3,"note":"a\nb"}}
)");
}

TEST(EventLog, AFullDiskCostsTheLineAndLeavesNoPartOfIt) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "events.jsonl";
  EventLog events(file);
  events.Record("haptics", "tap");
  const std::string kept = RequireFile(file);
  {
    // Ten bytes of room let the next line begin but not end, so the log has to remove the fragment
    // it has written.
    const RefusingDisk full(kept.size() + 10);
    const LogCapture log;
    events.Record("analytics", "level_end", Value::Object({{"level", 3}}));
    events.Record("analytics", "level_start", Value::Object({{"level", 4}}));
    // Two events are lost, but the trouble is reported once.
    EXPECT_EQ(log.Count("could not be recorded"), 1);
  }
  EXPECT_EQ(RequireFile(file), kept);
  events.Record("haptics", "tap");
  // The same event is recorded again, so the file is exactly the first line twice. A leftover
  // fragment would break this.
  EXPECT_EQ(RequireFile(file), kept + kept);
}

TEST(OutsideWorld, ServicesFailByName) {
  OutsideWorld world;
  world.SetFailing("cloud", true);
  world.SetFailing("remote_config", false);
  EXPECT_THROW(world.Require(OutsideService::Documents), ServiceError);
  EXPECT_TRUE(world.IsAvailable(OutsideService::RemoteConfig));
  EXPECT_TRUE(world.IsAvailable(OutsideService::Store));
  // Services are accepted by name only: a number given as text is refused just like an unknown or
  // empty name.
  for (const char* name : {"weather", "3", ""}) EXPECT_THROW(world.SetFailing(name, true), std::invalid_argument);
}

}  // namespace
}  // namespace zv
