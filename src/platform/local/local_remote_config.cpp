/*
 * Serves configuration values from a JSON file in two steps. Fetch parses the file into
 * `_fetched`, and Activate moves that to `_activated`, the set that GetString and Keys read.
 * Activated values also go to the preferences, from which the next run starts before it has
 * fetched anything.
 */
#include "platform/local/local_remote_config.h"

#include "engine/assets/content_path.h"
#include "engine/base/log.h"
#include "engine/serial/json.h"
#include "platform/local/local_backend.h"
#include "platform/preferences.h"

namespace zv {
namespace {

constexpr std::string_view kFileName = "remote_config.json";
constexpr std::string_view kActivatedKey = "remote_config_activated";

LocalRemoteConfig::Values ParseValues(std::string_view json) {
  const Value object = ParseJson(json);
  LocalRemoteConfig::Values values;
  for (const auto& [key, value] : object.AsMap()) {
    // Text is kept bare and anything else as its JSON, so both "5" and 5 read as 5.
    values[key.AsText()] = value.IsText() ? value.AsText() : WriteJson(value);
  }
  return values;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(LocalBackend& backend, Preferences& preferences)
    : _backend(backend), _preferences(preferences) {
  try {
    // ParseValues throws before the assignment, so damaged text leaves the values empty.
    _activated = ParseValues(preferences.GetString(kActivatedKey, "{}"));
  } catch (const SerialError& error) {
    Log::Warning(fmt::format("The remote values of the last run are damaged: {}", error.what()));
  }
}

Task<FetchStatus> LocalRemoteConfig::Fetch() {
  const std::filesystem::path file = _backend.Folder() / kFileName;
  try {
    co_await _backend.Reach(OutsideService::RemoteConfig);
    // A failed parse leaves the result of an earlier fetch in place. A missing file counts as a
    // success with no values, and activating that removes those of before.
    _fetched = ParseValues(std::filesystem::exists(file) ? RequireFile(file) : "{}");
  } catch (const ServiceError&) {
    co_return FetchStatus::Failure;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("{} cannot be used: {}", file.string(), error.what()));
    co_return FetchStatus::Failure;
  }
  co_return FetchStatus::Success;
}

Task<> LocalRemoteConfig::Activate() {
  co_await NextFrame();
  // Values equal to the active ones cost no write to the preferences.
  if (!_fetched || *_fetched == _activated) co_return;
  // Empties `_fetched`, so that a second call without a new fetch does nothing.
  _activated = *std::exchange(_fetched, std::nullopt);
  _preferences.SetString(kActivatedKey, ToJson(_activated));
  _preferences.Save();
}

// An unknown key reads the same as one whose value is empty text.
std::string LocalRemoteConfig::GetString(std::string_view key) const {
  const auto found = _activated.find(key);
  return found == _activated.end() ? std::string() : found->second;
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : _activated) keys.push_back(key);
  return keys;
}

}  // namespace zv
