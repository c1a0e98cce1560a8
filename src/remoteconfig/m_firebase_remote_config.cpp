/*
 * Keeps the settings records that the game reads, built from packaged assets and overlaid with
 * what the remote service sends. Initialize loads the packaged copies, puts them in force and then
 * fetches; a successful fetch activates the values, works out the country and campaign variants of
 * the keys, and converts the JSON into s_records. The typed getters read the stored records, while
 * the key-based ones ask the service anew at each call. ReapplyCampaign converts again if the
 * campaign prefix has changed. Local-only mode is enforced in GetStringValue, through which remote
 * values are read here.
 */
#include "remoteconfig/m_firebase_remote_config.h"

#include "core/assets/asset_service.h"
#include "core/log/log_helper.h"
#include "engine/base/process_state.h"
#include "engine/values/version.h"
#include "platform/cloud/cloud.h"
#include "platform/cloud/cloud_remote_config.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "remoteconfig/default_ads_remote_config_data.h"
#include "remoteconfig/default_remote_config_data.h"
#include "remoteconfig/force_update_data.h"
#include "remoteconfig/key_variants.h"
#include "remoteconfig/remote_config_helper.h"
#include "remoteconfig/remote_config_mode.h"

namespace zv {
namespace {

using Param = RemoteConfigParam;

// A fetch may take up to 5 seconds. With an interval of 0, Firebase does not answer it from values
// fetched earlier, so it goes to the server.
constexpr RemoteConfigSettings kSettings = {.fetchTimeoutMilliseconds = 5000, .minimumFetchIntervalMilliseconds = 0};

/// The records in force. Each conversion starts from the packaged ones and replaces those that it can.
struct Records {
  DefaultRemoteConfigData general;
  // Kept beside the packaged table instead of replacing it, because a player to whom the remote
  // table gives nothing is looked up in the packaged one next.
  std::optional<AdsRemoteConfigData> remoteAds;
  SegmentAdsRemoteConfig segments;
  SegmentAdsRemoteConfig remoteSegments;
  /// The path tuning table is the remote one or the packaged one; without either there is none.
  bool hasPathTuning = false;
};

/// The records that higher folders keep, in the order in which they were added.
struct MoreRecords {
  Action reset;
  Action convert;
};

// The two packaged copies are written in Initialize alone and take no remote values: UseDefaults
// returns to them before each conversion.
const Owned<DefaultRemoteConfigData> s_defaultRemoteConfigData;
const Owned<DefaultAdsRemoteConfigData> s_defaultAdsRemoteConfigData;
const Owned<bool> s_isDefaultRemoteConfigLoaded{false};
const Owned<Records> s_records;
const Owned<std::vector<MoreRecords>> s_moreRecords;
const Owned<CountryKeys> s_countryKeys;
const Owned<std::string> s_activeCampaignPrefix;
// True once this run's fetch has been activated; it tells fresh values from those that the service
// kept from an earlier run.
const Owned<bool> s_isFetch{false};
const Owned<bool> s_isCampaignLocked{false};

CloudRemoteConfig& Service() { return Platform::Get().GetCloud().RemoteConfig(); }

/// All zeros when the asset cannot be loaded, which the loader reports: the remote records may still stand in.
template <class T>
Task<std::optional<T>> LoadDefaults() {
  const std::shared_ptr<T> asset = co_await AssetService::LoadCsvAsync<T>();
  co_return asset ? std::optional(*asset) : std::nullopt;
}

void UseDefaults() {
  // The whole struct is assigned, so the members not named here, remoteAds and remoteSegments,
  // become empty again. Otherwise a remote ads table from one campaign would outlive the switch to
  // another that has none.
  s_records = {.general = s_defaultRemoteConfigData,
               .segments = s_defaultAdsRemoteConfigData->segmentAdsRemoteConfig,
               .hasPathTuning = s_isDefaultRemoteConfigLoaded};
  for (const MoreRecords& records : *s_moreRecords) records.reset();
}

template <class T>
std::optional<T> TryConvertRemoteData(std::string_view baseKey, std::string_view label) {
  const std::string key = Param::GetRemoteConfigKey(baseKey);
  const std::string text = MFirebaseRemoteConfig::GetStringValue(key);
  std::optional<T> record;
  // Missing text and text that cannot be converted differ only in the log line. A parse that
  // reports success but leaves nothing in `record` counts as failed.
  if (text.empty()) {
    LogHelper::LogFormat("Load {} Local Config (empty, key={})", label, key);
  } else if (RemoteConfigHelper::TryDeserializeFromJson(text, record) && record) {
    LogHelper::LogFormat("Load {} Remote Config (key={})", label, key);
  } else {
    LogHelper::LogErrorFormat("Load {} Local Config (parse failed, key={})", label, key);
  }
  return record;
}

/// Whether the remote record took the place of `record`.
template <class T>
bool ConvertOver(T& record, std::string_view baseKey, std::string_view label) {
  std::optional<T> remote = TryConvertRemoteData<T>(baseKey, label);
  // The record in force is touched only after a good parse, so a damaged remote one leaves the
  // packaged values whole. A good one replaces it entirely; fields are not merged.
  if (!remote) return false;
  record = *std::move(remote);
  return true;
}

/// Throws for a damaged level chunk, having converted all the rest and left no level pack.
void ConvertAllRemoteData() {
  // Starting over makes a record that the former campaign supplied, and the new one does not,
  // return to its packaged form.
  UseDefaults();
  DefaultRemoteConfigData& general = s_records->general;
  if (const auto remote = TryConvertRemoteData<RemoteConfigData>(Param::GAMEPLAY_REMOTE_CONFIG, "Gameplay")) {
    general.gameplayRemoteConfig = remote->gameplayRemoteConfig;
  }
  s_records->remoteAds = TryConvertRemoteData<AdsRemoteConfigData>(Param::ADS_REMOTE_CONFIG, "Ads");
  if (const auto remote =
          TryConvertRemoteData<SegmentAdsRemoteConfig>(Param::SEGMENT_ADS_REMOTE_CONFIG, "Segment Ads")) {
    std::vector<SegmentConfig>& segments = s_records->segments.segments;
    // With packaged ids a and b and remote ids b and c, the result is a, the remote b, then c. The
    // merge builds a new list before the assignment, so reading and writing `segments` in one
    // statement is fine.
    segments = MFirebaseRemoteConfig::OverrideById("SegmentConfig", segments, remote->segments, &SegmentConfig::id);
    s_records->remoteSegments = *remote;
  }
  ConvertOver(general.versionRemoteConfig, Param::VERSION_REMOTE_CONFIG, "Version");
  ConvertOver(general.gameThemeRemoteConfig, Param::GAME_THEME_REMOTE_CONFIG, "Game Theme");
  ConvertOver(general.reviveRemoteConfig, Param::REVIVE_REMOTE_CONFIG, "Revive");
  ConvertOver(general.uIGameFlowRemoteConfig, Param::UI_GAME_FLOW_REMOTE_CONFIG, "UI Game Flow");
  ConvertOver(general.loopLevelRemoteConfig, Param::LOOP_LEVEL_REMOTE_CONFIG, "Loop Level");
  ConvertOver(general.currencyRemoteConfig, Param::CURRENCY_REMOTE_CONFIG, "Currency");
  if (ConvertOver(general.pathTuningRemoteConfig, Param::PATH_TUNING_REMOTE_CONFIG, "Path Tuning")) {
    s_records->hasPathTuning = true;
  }
  ConvertOver(general.pathCounterRemoteConfig, Param::PATH_COUNTER_REMOTE_CONFIG, "Path Counter");
  ConvertOver(general.miniPackRemoteConfig, Param::MINI_PACK_REMOTE_CONFIG, "Mini Pack");
  // These run after the built-in records, so a `convert` that throws ends the loop with everything
  // above already in place.
  for (const MoreRecords& records : *s_moreRecords) records.convert();
}

template <class T>
void LogScalar(std::string_view key, const std::optional<T>& value, std::string_view localNote) {
  if (value) {
    LogHelper::LogFormat("Load {0} Remote Config (value={1})", key, *value);
  } else {
    LogHelper::LogFormat("Load {} Local Config{}", key, localNote);
  }
}

void LogScalarValues() {
  for (const RemoteNumberKey& key : {Param::BONUS_COIN_REWARD_UNLOCK_LEVEL, Param::LEVEL_UNLOCK_USER_PROFILE,
                                     Param::LEVEL_FORCE_SHOW_USER_PROFILE}) {
    LogScalar(key, MFirebaseRemoteConfig::GetLongValue(key), "");
  }
  LogScalar(Param::AUTO_LOAD_INTER, MFirebaseRemoteConfig::GetBoolValue(Param::AUTO_LOAD_INTER), " (false)");
  for (const std::string_view key : {Param::VERSION_DISABLE_COUPON, Param::GAME_VERSION}) {
    const std::string text = MFirebaseRemoteConfig::GetStringValue(key);
    LogScalar(key, text.empty() ? std::nullopt : std::optional(Excerpt(text)), " (empty)");
  }
}

}  // namespace

Task<> MFirebaseRemoteConfig::Initialize() {
  const std::optional<DefaultRemoteConfigData> defaults = co_await LoadDefaults<DefaultRemoteConfigData>();
  s_isDefaultRemoteConfigLoaded = defaults.has_value();
  s_defaultRemoteConfigData = defaults.value_or(DefaultRemoteConfigData{});
  s_defaultAdsRemoteConfigData =
      (co_await LoadDefaults<DefaultAdsRemoteConfigData>()).value_or(DefaultAdsRemoteConfigData{});
  UseDefaults();
  // Not inside a try block, unlike the fetch: a throw here reaches the caller, and the fetch is
  // not started. The packaged records are in force by then.
  co_await Service().SetSettings(kSettings);
  co_await FetchDataAsync();
}

Task<> MFirebaseRemoteConfig::FetchDataAsync() {
  if (RemoteConfigModeSetting::IsLocalOnly()) {
    LogHelper::LogWarning("[RemoteConfig]: Cheat Local Config — skip fetch, all configs use Local Config");
    co_return;
  }
  try {
    s_isFetch = false;
    if (const FetchStatus status = co_await Service().Fetch(); status == FetchStatus::Success) {
      // Firebase serves fetched values only after activation, so this must come before the reads
      // below.
      co_await Service().Activate();
      co_await NextFrame();
      s_isFetch = true;
      // The country keys and the prefix are set before the conversion, which picks its keys
      // through GetRemoteConfigKey. As s_isFetch is already true, a conversion that throws is
      // logged below, and the records converted so far stay in force.
      s_countryKeys = ResolveCountryKeys(Service().Keys());
      s_activeCampaignPrefix = ResolveActiveCampaign();
      ConvertAllRemoteData();
    } else {
      LogHelper::LogWarningFormat(
          "[RemoteConfig]: Fetch failed ({0}) — configs parsed at boot use Local Config; services reading Firebase "
          "directly may get cached values from last session",
          status);
    }
    LogScalarValues();
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("[RemoteConfig]: FetchDataAsync failed: {}", error.what());
  }
}

void MFirebaseRemoteConfig::ReapplyCampaign() {
  // The lock is set even when nothing was fetched or the prefix turns out the same.
  s_isCampaignLocked = true;
  if (!s_isFetch) return;
  try {
    // The new prefix is worked out before the exchange, so a throw while resolving it leaves the
    // old one in place. Equal prefixes skip the conversion, which would overwrite records that
    // callers may hold by reference.
    const std::string previous = std::exchange(*s_activeCampaignPrefix, ResolveActiveCampaign());
    if (*s_activeCampaignPrefix != previous) ConvertAllRemoteData();
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("[RemoteConfig]: ReapplyCampaign failed: {}", error.what());
  }
}

bool MFirebaseRemoteConfig::IsCampaignLocked() { return s_isCampaignLocked; }

const std::string& MFirebaseRemoteConfig::ActiveCampaignPrefix() { return s_activeCampaignPrefix; }

std::optional<std::string> MFirebaseRemoteConfig::TryGetCountryKey(std::string_view key) {
  const auto variant = s_countryKeys->find(key);
  if (variant == s_countryKeys->end() || GetStringValue(variant->second).empty()) return {};
  return variant->second;
}

std::optional<ForceUpdateData> MFirebaseRemoteConfig::CheckForceUpdate() {
  const std::string remote = GetStringValue(Param::GAME_VERSION);
  // A failed fetch can leave an earlier run's value readable; s_isFetch keeps such an old
  // requirement from opening the modal.
  if (!s_isFetch || remote.empty()) return {};

  const std::string& app = Platform::Get().Device().AppVersion;
  const std::optional<Version> required = Version::Parse(remote);
  const std::optional<Version> running = Version::Parse(app);
  if (!required || !running) {
    LogHelper::LogErrorFormat("[RemoteConfig]: Invalid version, skip force update (remote={}, app={})", Excerpt(remote),
                              app);
    return {};
  }
  // Parsed versions are compared, but the original texts are passed on. With 1.5.0 required, an
  // app at 1.4.0 gets the data and one at 1.5.0 gets nothing.
  if (*required <= *running) return {};
  return ForceUpdateData{.oldVersion = app, .newVersion = remote};
}

bool MFirebaseRemoteConfig::GetEnableGiftCode() {
  // Codes are off only for the one version named remotely, and the match is by text: "1.2" does
  // not equal "1.2.0". A missing value is empty text, which leaves codes on for an app that
  // reports a version.
  return GetStringValue(Param::VERSION_DISABLE_COUPON) != Platform::Get().Device().AppVersion;
}

std::string MFirebaseRemoteConfig::GetStringValue(std::string_view key) {
  // Local-only mode gives empty text without asking the service, and the readers built on this
  // method then find no value.
  return RemoteConfigModeSetting::IsLocalOnly() ? std::string() : Service().GetString(key);
}

std::optional<int64_t> MFirebaseRemoteConfig::GetLongValue(std::string_view key) {
  const std::optional<int64_t> number = key.empty() ? std::nullopt : ParseLong(GetStringValue(key));
  const Bounds bounds = Param::NumberBounds(key);
  if (!number || bounds.Holds(static_cast<double>(*number))) return number;
  // Read again at every use: one line for each value is enough.
  static const Owned<std::set<std::string>> s_refused;
  // insert tells whether the pair of key and number is new. A repeated read of one refused value
  // stays quiet, while a different refused value under that key gets its own line.
  if (s_refused->insert(fmt::format("{}={}", key, *number)).second) {
    LogHelper::LogErrorFormat("Remote config {}: {} is outside its bounds, {}; the local value serves", key, *number,
                              Describe(bounds));
  }
  return std::nullopt;
}

std::optional<bool> MFirebaseRemoteConfig::GetBoolValue(std::string_view key) {
  const std::string text(Trim(GetStringValue(key)));
  if (text == "1" || text == "0") return text == "1";
  return ParseBool(text);
}

void MFirebaseRemoteConfig::ReadJson(std::string_view key, const std::function<void(const Value&)>& read) {
  const std::string text = GetStringValue(key);
  // Blanks are no value either, and are logged as one that does not parse.
  if (const std::string_view trimmed = Trim(text);
      text.empty() || trimmed == "{}" || trimmed == "[]" || trimmed == "null") {
    return;
  }
  // `read` runs inside the try too, so JSON that parses but does not fit the record is logged like
  // broken JSON, and TryGetRemoteData returns an empty optional.
  try {
    read(ParseJson(text));
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("Remote config {}: {}", key, error.what());
  }
}

void MFirebaseRemoteConfig::LogSkippedRow(std::string_view rowName, const std::optional<std::string>& id) {
  if (id) {
    LogHelper::LogErrorFormat("Remote config {0} trùng id {1}, bỏ qua phần tử sau", rowName, *id);
  } else {
    LogHelper::LogErrorFormat("Remote config {} có phần tử thiếu id, bỏ qua", rowName);
  }
}

const GameplayRemoteConfig& MFirebaseRemoteConfig::GetGameplayRemoteConfig() {
  return s_records->general.gameplayRemoteConfig;
}

const VersionRemoteConfig& MFirebaseRemoteConfig::GetVersionRemoteConfig() {
  return s_records->general.versionRemoteConfig;
}

const GameThemeRemoteConfig& MFirebaseRemoteConfig::GetGameThemeRemoteConfig() {
  return s_records->general.gameThemeRemoteConfig;
}

const ReviveRemoteConfig& MFirebaseRemoteConfig::GetReviveRemoteConfig() {
  return s_records->general.reviveRemoteConfig;
}

const UIGameFlowRemoteConfig& MFirebaseRemoteConfig::GetUIGameFlowRemoteConfig() {
  return s_records->general.uIGameFlowRemoteConfig;
}

int MFirebaseRemoteConfig::GetLoopLevelRemoteConfig() { return s_records->general.loopLevelRemoteConfig.levelstart; }

int MFirebaseRemoteConfig::GetCurrencyRemoteConfig() { return s_records->general.currencyRemoteConfig.winCoin; }

const PathCounterRemoteConfig& MFirebaseRemoteConfig::GetPathCounterRemoteConfig() {
  return s_records->general.pathCounterRemoteConfig;
}

const MiniPackRemoteConfig& MFirebaseRemoteConfig::GetMiniPackRemoteConfig() {
  return s_records->general.miniPackRemoteConfig;
}

const PathTuningRemoteConfig* MFirebaseRemoteConfig::GetPathTuningRemoteConfig() {
  // Without the flag, the all-zero record that stands in for an unloaded asset would be handed out
  // as a real table.
  return s_records->hasPathTuning ? &s_records->general.pathTuningRemoteConfig : nullptr;
}

namespace {

/// `read` of the table in force for `level`, or `none` when there is no table.
float ReadPathTuning(float (PathTuningRemoteConfig::*read)(int) const, int level, float none) {
  const PathTuningRemoteConfig* table = MFirebaseRemoteConfig::GetPathTuningRemoteConfig();
  return table ? (table->*read)(level) : none;
}

}  // namespace

float MFirebaseRemoteConfig::GetFullPathSpeedMultiplier(int level) {
  return ReadPathTuning(&PathTuningRemoteConfig::GetFullPathSpeedMultiplier, level, 1);
}

float MFirebaseRemoteConfig::GetSpeedMultiplier(int level) {
  return ReadPathTuning(&PathTuningRemoteConfig::GetSpeedMultiplier, level, 1);
}

float MFirebaseRemoteConfig::GetMinSpacing(int level) {
  return ReadPathTuning(&PathTuningRemoteConfig::GetMinSpacing, level, 0);
}

float MFirebaseRemoteConfig::GetMaxSpacing(int level) {
  return ReadPathTuning(&PathTuningRemoteConfig::GetMaxSpacing, level, 0);
}

const AdsRemoteConfig& MFirebaseRemoteConfig::GetAdsRemoteConfig(const AdsAudience& player) {
  // The remote table answers with a matching row, or with its fallback if that is switched on. If
  // it gives null, the packaged rows are tried, and then the packaged fallback, whatever its own
  // flag says, because a reference must be returned.
  if (const AdsRemoteConfig* remote = s_records->remoteAds ? s_records->remoteAds->TryGetConfig(player) : nullptr) {
    return *remote;
  }
  const AdsRemoteConfigData& packaged = s_defaultAdsRemoteConfigData->adsRemoteConfigData;
  const std::optional<int> row = packaged.TryGetMatchedIndex(player);
  return row ? packaged.configs[*row].config : packaged.fallbackConfig;
}

const SegmentAdsRemoteConfig& MFirebaseRemoteConfig::SegmentAdsRemoteConfig() { return s_records->segments; }

const AdsRemoteConfigData* MFirebaseRemoteConfig::RemoteAdsTable() {
  return s_records->remoteAds ? &*s_records->remoteAds : nullptr;
}

const AdsRemoteConfigData& MFirebaseRemoteConfig::PackagedAdsTable() {
  return s_defaultAdsRemoteConfigData->adsRemoteConfigData;
}

const SegmentAdsRemoteConfig& MFirebaseRemoteConfig::RemoteSegments() { return s_records->remoteSegments; }

void MFirebaseRemoteConfig::AddRecords(Action reset, Action convert) {
  // The pair is only stored. Records added before Initialize take part in its reset and
  // conversion; those added later wait for the next conversion, which happens only when the
  // campaign prefix changes.
  s_moreRecords->push_back({.reset = std::move(reset), .convert = std::move(convert)});
}

}  // namespace zv
