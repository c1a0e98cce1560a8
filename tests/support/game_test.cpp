/*
 * Runs the whole game inside the test process, on a scratch folder that stands for the device.
 * Preferences, settings and remote configuration are files in that folder, so a test can write
 * them before Boot creates the driver. From then on calls go through the driver, and Restart
 * replaces it while the folder, and what was saved there, stays.
 */
#include "support/game_test.h"

#include <fstream>

#include "drive/screen_query.h"
#include "engine/assets/content_path.h"
#include "engine/serial/json.h"
#include "support/platform_test.h"
#include "support/process_state_per_test.h"

namespace zv {

GameTest::GameTest() {
  options.game.platform = {.dataDir = DataDir(), .backendDir = DataDir() / "backend", .unattended = true};
}

void GameTest::TearDown() {
  if (_driver) _driver->Quit();
}

Preferences& GameTest::Prefs() {
  if (_driver) return Platform::Get().Prefs();
  // Opened at the first use and kept, so that several seeds go through one store until Boot closes
  // it.
  if (!_seededPrefs) _seededPrefs = std::make_unique<Preferences>(DataDir() / "device.db");
  return *_seededPrefs;
}

void GameTest::SetRemoteConfig(std::string_view key, std::string value) {
  const std::filesystem::path file = options.game.platform.backendDir / "remote_config.json";
  // Starts from the file's present content, so keys set earlier survive; without a file it starts
  // from an empty object.
  Value config = ParseJson(ReadFile(file).value_or("{}"));
  config.Set(key, std::move(value));
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << WriteJson(config);
}

void GameTest::SetSettings(std::string_view json) {
  options.game.platform.settingsFile = DataDir() / "settings.json";
  std::ofstream(options.game.platform.settingsFile) << json;
}

void GameTest::Boot() {
  // The seeding store is closed before the driver starts the game on the same folder.
  _seededPrefs.reset();
  _driver = std::make_unique<Driver>(options, _output);
}

void GameTest::Restart() {
  if (_driver) _driver->Quit();
  // The old driver has to be gone before the process state is renewed, and the new one must be
  // built after it.
  _driver.reset();
  RenewProcessState();
  Boot();
}

Driver& GameTest::GetDriver() {
  if (!_driver) Boot();
  return *_driver;
}

std::string GameTest::Drive(const std::string& commands) {
  std::istringstream script(commands);
  // Drops the output of earlier scripts, so the result holds only what is printed from here on.
  _output.str("");
  GetDriver().Run(script);
  return _output.str();
}

void GameTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  if (!GetDriver().RunUntil(condition, limitSeconds)) {
    throw DriveError(fmt::format("still waiting after {} s", limitSeconds));
  }
}

Node* GameTest::Shown(std::string_view name) {
  // Called for its effect alone: it boots the game if needed, so that there are nodes to search.
  GetDriver();
  const std::vector<Node*> nodes = FindShown(name);
  return nodes.empty() ? nullptr : nodes.front();
}

std::vector<Value> GameTest::Events() const { return ReadEvents(DataDir()); }

std::vector<Value> GameTest::EventParams(std::string_view sink, std::string_view name) const {
  std::vector<Value> params;
  for (const Value& event : Events()) {
    if (event["sink"] == Value(sink) && event["name"] == Value(name)) params.push_back(event["params"]);
  }
  return params;
}

}  // namespace zv
