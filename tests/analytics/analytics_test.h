#pragma once

#include "analytics/firebase_tracker.h"
#include "analytics/firebase_updater.h"
#include "campaign/level/campaign_figures.h"
#include "engine/serial/json.h"
#include "playerdata/player_data_test.h"

namespace zv {

/// The player's data and the trackers, without the rest of the game. The queue of events and the campaign's figures are
/// set up as the app sets them up.
class AnalyticsTest : public PlayerDataTest {
 protected:
  using Lines = std::vector<std::string>;
  explicit AnalyticsTest(std::string_view settingsJson = "{}") : PlayerDataTest(settingsJson) {
    FirebaseUpdater::CreateInstance();
    ReportCampaignFigures();
  }

  /// What the sink has been told since the last call for it, each as "NAME JSON".
  Lines Take(const std::string& sink) {
    Lines lines;
    for (const Value& event : ReadEvents(platform.DataDir())) {
      if (event["sink"] == sink) lines.push_back(event["name"].AsText() + " " + WriteJson(event["params"]));
    }
    lines.erase(lines.begin(), lines.begin() + std::exchange(_taken[sink], std::ssize(lines)));
    return lines;
  }

 private:
  std::map<std::string, std::ptrdiff_t> _taken;
};

}  // namespace zv
