#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/serial/serializer.h"
#include "engine/task/task.h"
#include "remoteconfig/force_update_data.h"
#include "remoteconfig/records/general_records.h"
#include "remoteconfig/remote_config_param.h"

namespace zv {

struct AdsAudience;
struct AdsRemoteConfig;
struct AdsRemoteConfigData;
struct MiniPackRemoteConfig;
struct PathTuningRemoteConfig;
struct SegmentAdsRemoteConfig;

/// The one way to the remote configuration. A feature that owns a record (any struct with `Fields`) reads it in one
/// line, with nothing to register; leave `GetRemoteConfigKey` out for a key that has no variants:
///
///     const auto remote = MFirebaseRemoteConfig::TryGetRemoteData<ShopRemoteData>(
///         RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::SHOP_REMOTE_CONFIG));
///
/// The general records have typed getters, which give the remote record whole or else the packaged one (all zeros
/// until that has loaded). What they return is valid until `ReapplyCampaign`.
class MFirebaseRemoteConfig {
 public:
  /// Loads the packaged records and fetches. Throws only when the service refuses its settings.
  static Task<> Initialize();
  /// Locks the campaign, and converts again when the attribution stored meanwhile has changed it.
  static void ReapplyCampaign();
  static bool IsCampaignLocked();
  /// Empty when no campaign is in force.
  static const std::string& ActiveCampaignPrefix();
  /// The variant of `key` for the device's country, when there is one that holds a value.
  static std::optional<std::string> TryGetCountryKey(std::string_view key);

  /// The versions for the force-update modal, when this run's fetch asked for a newer version of the app.
  static std::optional<ForceUpdateData> CheckForceUpdate();
  static bool GetEnableGiftCode();

  // Values under exactly the key given. After a failed fetch they are those of an earlier run.

  /// Empty when there is none.
  static std::string GetStringValue(std::string_view key);
  static std::optional<int64_t> GetLongValue(std::string_view key);
  static std::optional<bool> GetBoolValue(std::string_view key);
  /// Nothing for no value, "{}", "[]" or "null", and (with an error line) for JSON that does not fit `T`.
  template <class T>
  static std::optional<T> TryGetRemoteData(std::string_view key) {
    std::optional<T> record;
    ReadJson(key, [&](const Value& json) { record = FromValue<T>(json, SerialForm::Json); });
    return record;
  }

  // The general records.

  static const GameplayRemoteConfig& GetGameplayRemoteConfig();
  static const VersionRemoteConfig& GetVersionRemoteConfig();
  static const GameThemeRemoteConfig& GetGameThemeRemoteConfig();
  static const ReviveRemoteConfig& GetReviveRemoteConfig();
  static const UIGameFlowRemoteConfig& GetUIGameFlowRemoteConfig();
  /// `levelstart`.
  static int GetLoopLevelRemoteConfig();
  /// `winCoin`.
  static int GetCurrencyRemoteConfig();
  static const PathCounterRemoteConfig& GetPathCounterRemoteConfig();
  static const MiniPackRemoteConfig& GetMiniPackRemoteConfig();

  /// The remote table, else the packaged one; null when neither has loaded. The four below give 1, 1, 0, 0 then.
  static const PathTuningRemoteConfig* GetPathTuningRemoteConfig();
  static float GetFullPathSpeedMultiplier(int level);
  static float GetSpeedMultiplier(int level);
  static float GetMinSpacing(int level);
  static float GetMaxSpacing(int level);

  /// From the remote table, else from the packaged one's rows, else its fallback.
  static const AdsRemoteConfig& GetAdsRemoteConfig(const AdsAudience& player);
  /// The packaged segments, with the remote ones merged in by id.
  static const zv::SegmentAdsRemoteConfig& SegmentAdsRemoteConfig();
  /// What those two are made from, for the cheat panel. The remote table is null when there is none.
  static const AdsRemoteConfigData* RemoteAdsTable();
  static const AdsRemoteConfigData& PackagedAdsTable();
  static const zv::SegmentAdsRemoteConfig& RemoteSegments();

  /// Adds records that a higher folder keeps: `reset` runs whenever the packaged records are put back, and `convert`
  /// after the others at each conversion, both in the order of adding. A throw from `convert` fails the conversion.
  static void AddRecords(Action reset, Action convert);

  // Table merges. A remote row replaces the last local row of its id in place, rows of new ids are appended, and a
  // repeated remote id is skipped with an error line that names `rowName`, the row's type.

  /// `idOf` gives a number or an enumeration. A `maxId` above 0 removes every row with a higher id.
  ///
  ///     OverrideById("BundlePackCsv", local, remote, &BundlePackCsv::gameProductId)
  template <class T, class IdOf>
    requires(!std::convertible_to<std::invoke_result_t<IdOf, const T&>, std::optional<std::string>>)
  static std::vector<T> OverrideById(std::string_view rowName, const std::vector<T>& local,
                                     const std::vector<T>& remote, IdOf idOf, int maxId = 0) {
    const auto numberOf = [&](const T& row) { return static_cast<int>(std::invoke(idOf, row)); };
    auto rows = OverrideByKey(rowName, local, remote, [&](const T& row) { return std::to_string(numberOf(row)); });
    if (maxId > 0) std::erase_if(rows, [&](const T& row) { return numberOf(row) > maxId; });
    return rows;
  }

  /// `idOf` gives an optional text, and there is no ceiling. A remote row without an id is skipped too.
  ///
  ///     OverrideById("SegmentConfig", local, remote, &SegmentConfig::id)
  template <class T, class IdOf>
    requires std::convertible_to<std::invoke_result_t<IdOf, const T&>, std::optional<std::string>>
  static std::vector<T> OverrideById(std::string_view rowName, const std::vector<T>& local,
                                     const std::vector<T>& remote, IdOf idOf) {
    return OverrideByKey(rowName, local, remote, idOf);
  }

  /// The merge of both forms: `keyOf` gives an optional text.
  template <class T, class KeyOf>
  static std::vector<T> OverrideByKey(std::string_view rowName, std::vector<T> rows, const std::vector<T>& remote,
                                      KeyOf keyOf) {
    std::map<std::string, size_t> positions;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (const std::optional<std::string> key = std::invoke(keyOf, rows[i])) positions[*key] = i;
    }
    std::set<std::string> seen;
    for (const T& row : remote) {
      const std::optional<std::string> key = std::invoke(keyOf, row);
      if (!key || !seen.insert(*key).second) {
        LogSkippedRow(rowName, key);
      } else if (const auto position = positions.find(*key); position != positions.end()) {
        rows[position->second] = row;
      } else {
        rows.push_back(row);
      }
    }
    return rows;
  }

 private:
  static Task<> FetchDataAsync();
  static void ReadJson(std::string_view key, const std::function<void(const Value&)>& read);
  static void LogSkippedRow(std::string_view rowName, const std::optional<std::string>& id);
};

}  // namespace zv
