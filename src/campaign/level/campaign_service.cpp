// The set-up and the numbering. campaign_life_cycle.cpp holds the rest of the service.
#include "campaign/level/campaign_service.h"

#include <algorithm>

#include "board/level/remote_level_pack.h"
#include "campaign/level/campaign_config_data.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/game_theme_config.h"
#include "campaign/win/win_flow.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {
namespace {

const CampaignConfigData& Config() { return ConfigService::Get<CampaignConfigData>(); }

/// Each theme lasts `levelGap` levels. An entry of the order that names no theme stands for the first.
int ThemeIndex(int levelsIntoRotation, int themeCount) {
  const auto& [order, levelGap] = MFirebaseRemoteConfig::GetGameThemeRemoteConfig();
  // Also keeps the division and the remainder below from running with zero.
  if (levelGap <= 0 || order.empty()) return 0;
  // With the order {0, 2, 1} and a gap of 10, 25 levels in gives 25 / 10 = 2 and so theme 1; 30
  // levels in wraps round to theme 0. A level before the start of the rotation counts as 0.
  const int index = order[static_cast<std::size_t>(std::max(0, levelsIntoRotation) / levelGap) % order.size()];
  return index >= 0 && index < themeCount ? index : 0;
}

}  // namespace

CampaignService::CampaignService() : _winFlow(std::make_unique<WinFlow>(*this)) {}

// Defined here because the header only declares `WinFlow`, and `unique_ptr` needs the whole type
// to delete it.
CampaignService::~CampaignService() = default;

// The order matters: an app update can move the player and clear the drawn level, and a new draw
// needs the pools. So the update comes first, then the pools, then the draw.
Task<> CampaignService::Initialize() {
  ResolveTables();
  _hasPlayerData = true;
  // A record without a version compares unequal too, so a new player also passes through
  // `ApplyAppUpdate`.
  if (DataPlayer().Version() != Platform::Get().Device().AppVersion) ApplyAppUpdate();
  BuildLoopPools();
  // An id of 0 means that nothing is drawn yet. Any other id is kept, so restarting the app does
  // not swap the level the player is on.
  if (IsLooplevel() && DataPlayer().CurrentLoopLevelId() == 0) AssignNewLoopLevelId(CurrentLevelIgnoreGap());
  return BaseService::Initialize();
}

void CampaignService::ResolveTables() {
  const auto elements = MFirebaseRemoteConfig::TryGetRemoteData<NewElementRemoteData>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::NEW_ELEMENT_REMOTE_CONFIG));
  // A remote table without entries counts as absent, and the packaged one is used. The multipliers
  // below are taken whenever the remote has them.
  const bool hasElements = elements && !elements->unlockNewElements.empty();
  LogHelper::Log(hasElements ? "Load New Element Remote Config" : "Load New Element Local Config");
  _newElements = hasElements ? *elements : ConfigService::Get<NewElementConfigData>().ToRemoteData();

  const auto multipliers = MFirebaseRemoteConfig::TryGetRemoteData<WinRewardMultiplierConfigCsv>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::WIN_REWARD_MULTIPLIER_REMOTE_CONFIG));
  LogHelper::Log(multipliers ? "Load Win Reward Multiplier Remote Config" : "Load Win Reward Multiplier Local Config");
  _multipliers = multipliers ? *multipliers : ConfigService::Get<WinRewardMultiplierConfigData>().Config();
}

void CampaignService::ApplyAppUpdate() {
  const VersionRemoteConfig& update = MFirebaseRemoteConfig::GetVersionRemoteConfig();
  // A start below 1 would send every player to a level that does not exist.
  const int startLevel = update.startlevelnewversion >= 1 ? update.startlevelnewversion : CurrentLevelIndex();
  // Once the version is stored, later starts of the same version skip this method.
  Setgameversion(Platform::Get().Device().AppVersion);
  // The gap is what turns the number the player sees into a place in the new set. At level 250
  // with a start of 101 it is 149, and 250 - 149 = 101. A start ahead of the player gives 0, so
  // nobody is moved forward.
  DataPlayer().SetLevelgap(std::max(0, CurrentLevelIndex() - startLevel));
  // The old draw belongs to the former set of levels; 0 makes `Initialize` draw again if the
  // player is past the designed ones.
  DataPlayer().SetCurrentLoopLevelId(0);
  if (update.isResetThemeLoop) DataPlayer().SetThemeStartLevel(CurrentLevelIndex());
}

void CampaignService::BuildLoopPools() {
  OrderedMap<int, DifficultyType> difficultyById;
  for (const auto& [id, info] : Config().levelInfoDict) difficultyById[id] = info.difficulty;
  if (const LevelRemoteConfigData* remote = RemoteLevelPack::GetLevelRemoteDataConfig()) {
    // Remote levels come second, so they replace the difficulty of a packaged level with the same
    // id and add the ids that are new.
    for (const LevelRecordPtr& level : remote->levelRemoteConfigs) difficultyById[level->id] = level->difficulty;
  }
  _loopPools = LoopLevelPools(difficultyById);
}

// The virtual level has no file, but it does have a difficulty to show. That difficulty guides the
// draw, together with the levels played lately.
void CampaignService::AssignNewLoopLevelId(int virtualLevel) {
  const DifficultyType difficulty = Config().GetDifficultyForDisplay(virtualLevel, MaxLevel());
  DataPlayer().SetCurrentLoopLevelId(
      _loopPools.Pick(difficulty, MFirebaseRemoteConfig::GetLoopLevelRemoteConfig(), DataPlayer().LevelPlayed()));
}

CampaignDataRepository& CampaignService::DataPlayer() const { return PlayerDataContext::CampaignData(); }

int CampaignService::CurrentLevelIndex() const { return DataPlayer().CurrentLevel(); }

int CampaignService::CurrentLevelIgnoreGap() const {
  return CurrentLevelIndex() - DataPlayer().Levelgapwithlastversion();
}

int CampaignService::GetCurrentLevelId() const {
  return IsLooplevel() ? DataPlayer().CurrentLoopLevelId() : CurrentLevelIgnoreGap();
}

int CampaignService::MaxLevel() const {
  const LevelRemoteConfigData* remote = RemoteLevelPack::GetLevelRemoteDataConfig();
  // Without a remote pack the packaged total decides. A remote pack can raise the limit but not
  // lower it.
  return std::max(Config().TotalLevel(), remote ? remote->maxLevel : 0);
}

std::string CampaignService::LevelTracking() const {
  return fmt::format("{0}_{1}", CurrentLevelIndex(), GetCurrentLevelId());
}

DifficultyType CampaignService::GetLevelDifficulty(int levelId) const {
  // Past the designed levels the number is virtual and no remote level answers to it, so the
  // difficulty comes from the config's rule for display.
  if (levelId <= MaxLevel()) {
    if (const auto remote = RemoteLevelPack::GetLevelDifficultRemoteConfig(levelId))
      return static_cast<DifficultyType>(*remote);
  }
  return Config().GetDifficultyForDisplay(levelId, MaxLevel());
}

void CampaignService::SetLevel(int level) {
  // A gap as large as the new level would put the player at 0 or below: with a gap of 149, level
  // 149 would become 0. The gap is dropped before the move, so the check for loop levels below
  // already counts without it.
  if (level <= DataPlayer().Levelgapwithlastversion()) DataPlayer().SetLevelgap(0);
  DataPlayer().SetLevel(level);
  if (IsLooplevel()) AssignNewLoopLevelId(CurrentLevelIgnoreGap());
}

void CampaignService::Setgameversion(std::string version) { DataPlayer().Setversion(std::move(version)); }

void CampaignService::SetGameTheme(int levelNumber) {
  const std::vector<ThemeRefData>& themes = ConfigService::Get<GameThemeConfig>().themeRefs;
  const int index = ThemeIndex(levelNumber - DataPlayer().ThemeStartLevel(), static_cast<int>(themes.size()));
  // The asset must hold at least one theme: `ThemeIndex` falls back to 0, and `at` throws on an
  // empty list.
  _currentTheme = themes.at(index).ToThemeRef();
}

int CampaignService::GetWinRewardMultiplier(ResourceType token) const {
  return GetWinRewardMultiplier(GetCurrentLevelDifficulty(), token);
}

int CampaignService::GetWinRewardMultiplier(DifficultyType difficulty, ResourceType token) const {
  return _multipliers.GetMultiplier(difficulty, token);
}

int CampaignService::GetLastWinRewardMultiplier(ResourceType token) const {
  // After a win the current level is already the next one, so the difficulty kept by `WinLevel` is
  // used instead.
  return GetWinRewardMultiplier(_lastWinDifficulty, token);
}

int CampaignService::LastWinCoins() const {
  return MFirebaseRemoteConfig::GetCurrencyRemoteConfig() * GetLastWinRewardMultiplier(ResourceType::money);
}

int CampaignService::GetLevelUnlockX2RewardCoin() const {
  // A remote value takes precedence over the packaged one.
  const auto remote = MFirebaseRemoteConfig::GetLongValue(RemoteConfigParam::BONUS_COIN_REWARD_UNLOCK_LEVEL);
  return remote ? static_cast<int>(*remote) : Config().gamePlayConfig.bonusCoinRewardUnlockLevel;
}

}  // namespace zv
