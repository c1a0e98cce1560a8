/*
 * Plays levels 99, 100, 100 again and 101 and checks which start events reach the analytics and
 * ads sinks.
 */
#include "campaign/campaign_test.h"
#include "engine/serial/json.h"

namespace zv {
namespace {

using LevelEventsTest = CampaignTest;

// Comparing text also pins the order of the keys and the type of a value, as "99" in quotes
// differs from 99.
std::vector<std::string> AsJson(const std::vector<Value>& values) {
  std::vector<std::string> lines;
  lines.reserve(values.size());
  for (const Value& value : values) lines.push_back(WriteJson(value));
  return lines;
}

TEST_F(LevelEventsTest, EachStartIsReportedAndTheMiddleOfTheCampaignOncePerRun) {
  PlayLevel(99);
  PlayLevel(100);
  Drive("tap game_play_screen/replay\n wait 3");
  PlayLevel(101);

  const std::vector<Value> starts = Reported("level_start");
  ASSERT_EQ(starts.size(), 4u);
  EXPECT_EQ(WriteJson(starts[0]), R"({"level_id":99,"level_index":99,"level_version":0,"attempt":1})");
  EXPECT_EQ(starts[1]["level_id"], Value(100));
  EXPECT_EQ(starts[2]["attempt"].AsInt(), starts[1]["attempt"].AsInt() + 1);
  // Level 100 starts twice and level 101 once, yet this event is there a single time, without
  // parameters.
  EXPECT_EQ(AsJson(EventParams("analytics", "level_100_500_start")), std::vector<std::string>{"{}"});
  EXPECT_EQ(AsJson(EventParams("ads", "level_start")),
            (std::vector<std::string>{R"({"value":"99"})", R"({"value":"100"})", R"({"value":"100"})",
                                      R"({"value":"101"})"}));
}

}  // namespace
}  // namespace zv
