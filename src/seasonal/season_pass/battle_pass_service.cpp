/*
 * Runs the season pass from start to settlement on top of the saved record and a level table taken
 * from remote or local config. A won level goes through HandleResultAfterEndLevel to EarnToken,
 * which snapshots the old state, adds the tokens and spends them on levels and then on the bonus
 * bank. Reward states are derived from the saved level, the premium flag and the claim lists
 * rather than stored. Initialize loads the config before anything else, since the unlock level and
 * the season's end are computed from it. Changes are announced through WorldMessenger.
 */
#include "seasonal/season_pass/battle_pass_service.h"

#include "analytics/applovin_tracker.h"
#include "analytics/firebase_tracker.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_service.h"
#include "campaign/resources/resource_service.h"
#include "campaign/unlock/unlock_feature_service.h"
#include "commerce/purchases/iap_manager.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "core/scene/open_lobby_message.h"
#include "core/time/time_service.h"
#include "core/time/time_update_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_param.h"
#include "seasonal/season_pass/battle_pass_data_repository.h"
#include "seasonal/season_pass/battle_pass_messages.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

/// The list opens at its very top before the first of these rows, and at its very bottom after the last.
constexpr int kFirstScrolledRow = 2;
constexpr int kLastScrolledRow = 29;

BattlePassDataRepository& Data() { return PlayerDataContext::BattlePassData(); }

/// Needing nothing is a full bar, and holding less than nothing an empty one.
float Fraction(int held, int required) {
  // The casts keep 20 of 50 at 0.4, where integer division would give 0. The result isn't capped,
  // so holding more than required gives more than 1.
  return required > 0 ? static_cast<float>(std::max(0, held)) / static_cast<float>(required) : 1;
}

void GrantFromTrack(const std::vector<ResourceItem>& rewards, bool isPremium, std::string_view sourceId) {
  ResourceService::AddAll(rewards, isPremium ? "battle_pass_premium" : "battle_pass", sourceId,
                          isPremium ? ResourceFromType::iap : ResourceFromType::normal);
}

}  // namespace

Task<> BattlePassService::Initialize() {
  LoadConfig();
  IsShowFlyReward = false;
  TimeUpdateService::RegisterUpdateRealTime(this);
  if (IsOpenEvent() && !IsEventTimeEnd()) {
    UpdateLastState();
  } else {
    // Covers both a season whose time ran out and no open season at all; either way the extra
    // hearts go back to 0.
    EndEvent();
    // CheckOpenEvent refuses while an old season is unsettled or the pause lasts, so each lobby
    // opening tries again until a season starts.
    _checkOpenEventSubscription = WorldMessenger::Sub<OpenLobbyMessage>(this, &BattlePassService::CheckOpenEvent);
  }
  return BaseService::Initialize();
}

void BattlePassService::LoadConfig() {
  auto remote = MFirebaseRemoteConfig::TryGetRemoteData<BattlePassRemoteData>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::BATTLE_PASS_REMOTE_CONFIG));
  // Rows are looked up by level, so a remote config without a usable table is dropped as a whole
  // and the local one takes its place.
  if (remote && remote->LevelData().empty()) {
    LogHelper::LogError("[BattlePass] The remote level table must hold every level from 0 up, each once");
    remote.reset();
  }
  LogHelper::Log(remote ? "Load Battle Pass Remote Config" : "Load Battle Pass Local Config");
  _configData = remote ? std::move(*remote) : ConfigService::Get<BattlePassConfigData>().ToRemoteData();
  _levelData = _configData.LevelData();
}

void BattlePassService::UpdateRealTime(float /*deltaTime*/) {
  const bool isOver = IsEventTimeEnd();
  // Acts only on the change from running to over, so the end isn't announced again on every tick.
  // A new season turns the flag back to false and arms it for the next end.
  if (isOver && !_isEventTimeEndInPreviousSecond) EndEvent();
  _isEventTimeEndInPreviousSecond = isOver;
}

bool BattlePassService::IsUnlock() const {
  // A negative unlock level switches the pass off, even for a player whose record has it unlocked.
  return LevelUnlock() >= 0 &&
         (PlayerService::CampaignService().CurrentLevelIndex() >= LevelUnlock() || Data().IsUnlockEvent());
}

bool BattlePassService::IsOpenEvent() const { return IsUnlock() && Data().IsOpenEvent(); }

DateTime BattlePassService::GetTimeEndEvent() const {
  return Data().TimeStartEvent().AddSeconds(_configData.EventDuration());
}

bool BattlePassService::IsEventTimeEnd() const { return TimeService::CurrentTime() > GetTimeEndEvent(); }

TimeSpan BattlePassService::GetTimeRemainEvent() const { return GetTimeEndEvent() - TimeService::CurrentTime(); }

TimeSpan BattlePassService::GetHalfEventTimeRemain() const {
  // With a season of 100 seconds, 70 left give 20 until the middle, and 30 left give -20.
  return GetTimeRemainEvent() - TimeSpan::FromSeconds(_configData.EventDuration() * 0.5);
}

void BattlePassService::CheckOpenEvent() {
  if (!IsUnlock() || IsOpenEvent()) return;
  if (!Data().TryStartEvent(_configData.EventDuration(), _configData.NextLoopDuration())) return;
  // Later lobby openings no longer run the check; Initialize subscribes again when it finds no
  // season running.
  _checkOpenEventSubscription.Unsubscribe();
  FirebaseTracker::LogBattlePassEvent(BattlePassAction::start, 0);
  UpdateLastState();
  WorldMessenger::Pub<BattlePassStartSeasonMessage>();
  LogHelper::Log("Start Event");
}

// Leaves the saved record alone, so IsOpenEvent stays true and earned rewards remain claimable
// until the settlement.
void BattlePassService::EndEvent() {
  PlayerService::HeartService().SetExtraMaxHeart(0);
  WorldMessenger::Pub<BattlePassEndSeasonMessage>();
}

bool BattlePassService::IsShowTutorial() const { return Data().IsShowTutorial(); }
void BattlePassService::SetShowTutorial(bool shown) { Data().SetShowTutorial(shown); }

int BattlePassService::Level() const { return Data().Level(); }
int BattlePassService::Token() const { return Data().Token(); }
int BattlePassService::BonusBankGold() const { return Data().BonusBankGold(); }

float BattlePassService::CurrentProgressFill() const { return Fraction(Token(), RequiredTokenForNextLevel()); }

// At level 3 with 20 tokens and 50 needed for level 4, this gives a fill of 0.4, the text "20/50"
// and the value 4. Past the last level the same tokens are measured against the price of one bank
// step, and a full bank shows a full bar.
BattlePassProcessDisplay BattlePassService::GetProcessDisplay() const {
  const bool isMax = IsMaxLevel();
  const int value = isMax ? BonusBankConfig().goldEarn : Level() + 1;
  if (isMax && IsMaxBonusBank()) return {isMax, 1, Localized("finish"), value};
  const int required = isMax ? BonusBankConfig().tokenRequired : RequiredTokenForNextLevel();
  // A developer grant may take the tokens below zero; the bar shows an empty step then.
  return {isMax, Fraction(Token(), required), fmt::format("{0}/{1}", std::max(0, Token()), required), value};
}

void BattlePassService::HandleResultAfterEndLevel(EndGameStatus status) {
  if (status != EndGameStatus::WIN || !IsOpenEvent() || IsEventTimeEnd()) return;
  EarnTokenAfterWin(PlayerService::CampaignService().GetCurrentLevelDifficulty());
}

void BattlePassService::EarnTokenAfterWin(DifficultyType difficulty) {
  if (!UnlockFeatureService::IsUnlock(FeatureType::battle_pass)) return;
  const int amount = _configData.GetTokenEarn(difficulty) * PlayerService::CampaignService().GetWinRewardMultiplier(
                                                                difficulty, ResourceType::battle_pass_token);
  // Leaving here keeps LastState and IsShowFlyReward as they were, so a win without tokens gives
  // the lobby nothing to fly.
  if (amount < 1) return;
  EarnToken(amount);
  IsShowFlyReward = true;
  ApplovinTracker::LogVirtualResourceTransaction(ResourceType::battle_pass_token, 0, amount);
}

void BattlePassService::EarnToken(int amount) {
  // Has to come before AddToken: LastState then holds the tokens, fill and claim count from before
  // the gain, with the gain itself in earnToken.
  SnapshotState(amount);
  Data().AddToken(amount);
  HandleAddToken();
}

// One gain may raise several levels. With 130 tokens at level 3, and prices of 50 for level 4 and
// 60 for level 5, the player ends at level 5 with 20 tokens left. Those go to the bank only if
// level 5 is the last.
void BattlePassService::HandleAddToken() {
  while (!IsMaxLevel() && Token() >= RequiredTokenForNextLevel()) Data().LevelUp(RequiredTokenForNextLevel());
  if (IsMaxLevel()) FillBonusBank();
}

// Buys whole steps until the bank is full or the tokens run short. With 25 tokens, a price of 10,
// 100 coins a step and a maximum of 250, a bank of 200 takes one step to 250 and leaves 15 tokens.
void BattlePassService::FillBonusBank() {
  const auto [tokenRequired, goldEarn, maxGoldEarn] = BonusBankConfig();
  // Steps that neither cost nor earn anything would never end.
  if (tokenRequired < 1 && goldEarn < 1) return;
  while (!IsMaxBonusBank() && Token() >= tokenRequired) Data().AddBonusBankGold(goldEarn, tokenRequired, maxGoldEarn);
}

void BattlePassService::SnapshotState(int earnToken) {
  LastState = {.token = Token(),
               .earnToken = earnToken,
               .requiredToken = RequiredTokenForNextLevel(),
               .rewardCanClaim = RewardCanClaimCount(),
               .progressFill = CurrentProgressFill()};
}

BattlePassRewardState BattlePassService::GetRewardState(int level, bool isPremium) const {
  using enum BattlePassRewardState;
  // Tested before the level, so without the premium track even a premium reward still ahead shows
  // LOCKED.
  if (isPremium && !IsPurchasedPremium()) return LOCKED;
  if (level > Level()) return CAN_NOT_CLAIM;
  const bool claimed = isPremium ? Data().HasClaimPremiumReward(level) : Data().HasClaimNormalReward(level);
  return claimed ? CLAIMED : CAN_CLAIM;
}

int BattlePassService::RewardCanClaimCount() const {
  int count = 0;
  // A table that has shrunk in mid-season leaves the saved level beyond its end.
  for (int level = 0; level <= std::min(Level(), MaxLevel()); ++level)
    count += CanClaim(level, false) + CanClaim(level, true);
  return count;
}

// Finds the lowest level with an open reward on either track. With none open the loop stops at
// Level() + 1, the next level to reach. At the last level the bank's row is returned, even if
// rewards are still open.
int BattlePassService::GetIndexRewardCanClaim() const {
  if (IsMaxLevel()) return MaxLevel() + 1;
  int level = 0;
  while (level <= Level() && !CanClaim(level, false) && !CanClaim(level, true)) ++level;
  return level;
}

// Here 1 is the top of the list and 0 the bottom. With a MaxLevel of 30, row 10 gives 1 - 10/31,
// about 0.68.
float BattlePassService::VerticalNormalizedPosition() const {
  const int index = GetIndexRewardCanClaim();
  if (index < kFirstScrolledRow) return 1;
  return index > kLastScrolledRow ? 0 : 1 - Fraction(index, MaxLevel() + 1);
}

ResourceItem BattlePassService::GetDisplayRewardItem(int level, bool isPremium) const {
  // The bank's row, MaxLevel() + 1, has no entry in the table and gets an empty item instead of an
  // exception from at().
  if (level > MaxLevel()) return {};
  const BattlePassLevelData& row = _levelData.at(level);
  return isPremium ? row.GetFirstPremiumRewardItem() : row.GetFirstNormalRewardItem();
}

std::vector<ResourceItem> BattlePassService::GetPreviewRewardItems(int level, bool isPremium) const {
  if (level > MaxLevel()) return {};
  const BattlePassLevelData& row = _levelData.at(level);
  return isPremium ? row.GetClaimPremiumRewardItems() : row.GetClaimNormalRewardItems();
}

void BattlePassService::ClaimReward(int level, bool isPremium, Vec2 startPosition) {
  if (isPremium) {
    ClaimPremiumReward(level, true, startPosition, false);
  } else {
    ClaimNormalReward(level, startPosition);
  }
  AnnounceClaim();
}

void BattlePassService::ClaimNormalReward(int level, Vec2 position) {
  if (level > MaxLevel()) return;
  // Recorded before the grant, so whatever reads the reward's state from here on sees CLAIMED.
  Data().ClaimNormalReward(level);
  const std::vector<ResourceItem> rewards = GetPreviewRewardItems(level, false);
  GrantFromTrack(rewards, false, std::to_string(level));
  UIService::ShowToastRewards(rewards, position);
}

void BattlePassService::ClaimPremiumReward(int level, bool showToast, Vec2 position, bool publishOnClose) {
  if (level > MaxLevel()) return;
  Data().ClaimPremiumReward(level);
  std::vector<ResourceItem> rewards = GetPreviewRewardItems(level, true);
  GrantFromTrack(rewards, true, std::to_string(level));
  if (showToast) return UIService::ShowToastRewards(rewards, position);
  // Not awaited: the reward is already granted, and the modal only shows it.
  UIService::ShowRewards(std::move(rewards), {.pubEventAfterClose = publishOnClose}).Forget();
}

void BattlePassService::RecordClaim(int level, bool isPremium) {
  if (isPremium) {
    Data().ClaimPremiumReward(level);
  } else {
    Data().ClaimNormalReward(level);
  }
}

void BattlePassService::ClaimAllRewards() {
  UIService::ShowRewards(ClaimRewardsLastSeason()).Forget();
  AnnounceClaim();
}

void BattlePassService::AnnounceClaim() {
  // Refreshed before the message goes out, so its subscribers find the new claim count in
  // LastState.
  UpdateLastState();
  WorldMessenger::Pub<BattlePassClaimedRewardMessage>();
}

// Walks both tracks of every level and records each open reward as it is collected, so a second
// call finds nothing left. The items are kept per track because the two grants carry different
// sources, and once more together for the combined list that is shown.
std::vector<ResourceItem> BattlePassService::ClaimRewardsLastSeason() {
  std::vector<ResourceItem> free, premium, all;
  for (int level = 0; level <= MaxLevel(); ++level) {
    for (const bool isPremium : {false, true}) {
      if (!CanClaim(level, isPremium)) continue;
      for (const ResourceItem& item : GetPreviewRewardItems(level, isPremium)) {
        (isPremium ? premium : free).push_back(item);
        all.push_back(item);
      }
      RecordClaim(level, isPremium);
    }
  }
  const std::string sourceId = fmt::format("end_{0}", Level());
  GrantFromTrack(free, false, sourceId);
  GrantFromTrack(premium, true, sourceId);
  return ResourceService::CombineResources(all);
}

void BattlePassService::SetCollectGoldEndEvent() {
  Data().SetCollectGoldEndEvent();
  // TrackedLevel counts a full bank as one level more, so this has to run before
  // ClaimBonusBankGoldLastSeason empties the bank.
  FirebaseTracker::LogBattlePassEvent(BattlePassAction::end, TrackedLevel());
}

std::optional<int> BattlePassService::ClaimBonusBankGoldLastSeason() {
  // Read before the reset, which would otherwise leave nothing to grant. Without the premium track
  // the bank is left as it is.
  const int gold = BonusBankGold();
  if (!IsPurchasedPremium() || gold <= 0) return std::nullopt;
  Data().ResetBonusBankGold();
  GrantFromTrack({Coins(gold)}, true, "last_season");
  return gold;
}

GameProductId BattlePassService::ProductId() const {
  return ParseEnum<GameProductId>(_configData.battlePassConfig.premiumProductId).value_or(GameProductId::none);
}

bool BattlePassService::IsPurchasedPremium() const { return Data().IsPurchasedPremium(); }

std::string BattlePassService::GetPremiumPrice() const { return IAPManager::GetLocalizedPriceString(ProductId()); }

ModalBattlePassPurchaseData BattlePassService::GetModalPurchaseData() {
  return {Bind(this, &BattlePassService::PurchasePremium), GetPremiumPrice()};
}

// OnPurchasePremiumPass reads the position again for tracking, so it should stay unchanged until
// the purchase is done.
void BattlePassService::PurchasePremium() { IAPManager::PurchasePack(ProductId(), CurrentPremiumPassPosition); }

void BattlePassService::OnPurchasePremiumPass() {
  Data().PurchasePremiumPass();
  FirebaseTracker::LogBattlePassEvent(BattlePassAction::purchase, TrackedLevel(), CurrentPremiumPassPosition);
  // Level 0 is within reach from the start, so its premium reward is handed over with the
  // purchase, in the modal instead of a toast. The premium flag is set first, so reward states
  // already count the track as owned.
  ClaimPremiumReward(0, false, {}, true);
  WorldMessenger::Pub<BattlePassPurchasedMessage>();
}

}  // namespace zv
