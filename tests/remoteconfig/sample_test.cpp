// Keeps content/backend/remote_config.sample.json true to the records that the features read.

#include <fstream>

#include "engine/assets/content_path.h"
#include "engine/base/log.h"
#include "engine/serial/json.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/record_readers.h"
#include "support/lobby_test.h"

namespace zv {
namespace {

using Param = RemoteConfigParam;

std::string SampleText() { return RequireFile(ContentPath("backend/remote_config.sample.json")); }

/// A reader skips a field that it does not know and defaults one that is missing, so a misspelt name would go unseen.
void ExpectSameFields(const Value& sample, const Value& record, const std::string& path) {
  if (sample.IsArray()) {
    ASSERT_EQ(sample.AsArray().size(), record.AsArray().size()) << path;
    for (size_t i = 0; i < sample.AsArray().size(); ++i)
      ExpectSameFields(sample.AsArray()[i], record.AsArray()[i], path);
  } else if (sample.IsMap() && !sample.AsMap().empty()) {
    for (const auto& [name, value] : sample.AsMap()) {
      const std::string field = path + "." + name.AsText();
      if (const Value* read = record.Find(name.AsText())) {
        ExpectSameFields(value, *read, field);
      } else {
        ADD_FAILURE() << "nothing reads " << field;
      }
    }
    for (const auto& [name, value] : record.AsMap()) {
      EXPECT_TRUE(sample.Find(name.AsText())) << "the sample lacks " << path << "." << name.AsText();
    }
  }
}

TEST(RemoteConfigSample, EveryRecordHasExactlyTheFieldsOfItsReader) {
  const Value sample = ParseJson(SampleText());
  for (const auto& [key, through] : kRecordReaders) {
    const Value* json = sample.Find(key);
    ASSERT_TRUE(json) << key;
    ExpectSameFields(*json, through(*json), std::string(key));
  }
}

using RemoteConfigSampleTest = LobbyTest;

TEST_F(RemoteConfigSampleTest, TheLobbyRunsOnTheWholeSampleWithEveryFeatureUnlocked) {
  std::filesystem::create_directories(options.game.platform.backendDir);
  std::ofstream(options.game.platform.backendDir / "remote_config.json") << SampleText();
  const Tracked listener;
  Log::OnLine().Connect(&listener, [](const LogLine& line) { EXPECT_NE(line.level, LogLevel::Error) << line.text; });
  EnterHome(60);
  DismissPopups();

  EXPECT_TRUE(MFirebaseRemoteConfig::GetLevelRemoteDataConfig());
  EXPECT_TRUE(MFirebaseRemoteConfig::GetBoolValue(Param::AUTO_LOAD_INTER));
  for (const std::string_view key :
       {Param::OPENING_COIN, Param::BONUS_COIN_REWARD_UNLOCK_LEVEL, Param::LEVEL_UNLOCK_USER_PROFILE,
        Param::LEVEL_FORCE_SHOW_USER_PROFILE, Param::LEVEL_UNLOCK_LEADERBOARD}) {
    EXPECT_TRUE(MFirebaseRemoteConfig::GetLongValue(key)) << key;
  }
}

}  // namespace
}  // namespace zv
