#pragma once

#include <optional>

#include "campaign/level/level_end_listener.h"
#include "core/messenger/subscription.h"
#include "core/time/update_modules.h"
#include "core/types/game_product_id.h"
#include "core/types/game_state.h"
#include "core/types/product_position.h"
#include "engine/base/math.h"
#include "engine/values/date_time.h"
#include "events/framework/event_unlock.h"
#include "playerdata/services/base_service.h"
#include "seasonal/season_pass/battle_pass_config.h"
#include "seasonal/season_pass/modal_battle_pass_purchase_data.h"
#include "seasonal/season_pass/zaziv_odad_last_state.h"

namespace zv {

/// `LOCKED` is a premium reward without the premium track; `CAN_NOT_CLAIM` one whose level is still ahead.
ZV_ENUM(BattlePassRewardState, LOCKED, CAN_CLAIM, CLAIMED, CAN_NOT_CLAIM);

/// The way to the next level or, after the last, to the bank's next coins.
struct BattlePassProcessDisplay {
  bool isMaxLevel = false;
  float progress = 0;
  std::string text;
  /// The next level, or the coins.
  int value = 0;
};

/// The season pass. Won levels earn tokens, tokens raise the pass's level, and every level holds a free and a premium
/// reward. Past the last level they fill a bonus bank, which premium holders are paid when the lobby settles the
/// season.
class BattlePassService final : public BaseService,
                                public IUpdateRealTime,
                                public IEventUnlock,
                                public ILevelEndListener {
 public:
  Task<> Initialize() override;
  void UpdateRealTime(float deltaTime) override;

  /// False until `Initialize`, for the services that start earlier.
  bool HasRecord() const { return !_levelData.empty(); }

  // The season.
  int LevelUnlock() const override { return _configData.LevelUnlock(); }
  /// A player who once had a season keeps the pass, unless it is switched off.
  bool IsUnlock() const override;
  /// A season has started and is not settled yet, even when its time is over.
  bool IsOpenEvent() const;
  DateTime GetTimeEndEvent() const;
  bool IsEventTimeEnd() const;
  /// Negative after the end.
  TimeSpan GetTimeRemainEvent() const;
  bool HasPassedHalfEventTime() const { return GetHalfEventTimeRemain() <= TimeSpan::Zero(); }
  /// Until mid-season; negative after it.
  TimeSpan GetHalfEventTimeRemain() const;
  /// Starts a season when one is due.
  void CheckOpenEvent();
  /// The tutorial has been completed.
  bool IsShowTutorial() const;
  void SetShowTutorial(bool shown);

  // Progress.
  int Level() const;
  int Token() const;
  int BonusBankGold() const;
  const zv::BonusBankConfig& BonusBankConfig() const { return _configData.bonusBankConfig; }
  const std::vector<BattlePassLevelData>& LevelData() const { return _levelData; }
  int MaxLevel() const { return _configData.MaxLevel(); }
  bool IsMaxLevel() const { return Level() >= MaxLevel(); }
  bool IsMaxBonusBank() const { return BonusBankGold() >= BonusBankConfig().maxGoldEarn; }
  int GetTokenRequireByLevel(int level) const { return _levelData.at(level).requiredToken; }
  int RequiredTokenForNextLevel() const { return IsMaxLevel() ? 0 : GetTokenRequireByLevel(Level() + 1); }
  float CurrentProgressFill() const;
  BattlePassProcessDisplay GetProcessDisplay() const;
  void HandleResultAfterEndLevel(EndGameStatus status) override;
  /// Whatever the state of the season.
  void EarnToken(int amount);
  /// Spends the tokens held on levels, and then on the bank.
  void HandleAddToken();
  void UpdateLastState() { SnapshotState(0); }

  // Rewards.
  BattlePassRewardState GetRewardState(int level, bool isPremium) const;
  int RewardCanClaimCount() const;
  bool CanClaim() const { return RewardCanClaimCount() > 0; }
  /// The row that the list opens at; `MaxLevel` + 1 is the bank.
  int GetIndexRewardCanClaim() const;
  float VerticalNormalizedPosition() const;
  ResourceItem GetDisplayRewardItem(int level, bool isPremium) const;
  std::vector<ResourceItem> GetPreviewRewardItems(int level, bool isPremium) const;
  /// Only for a reward in `CAN_CLAIM`. Its toast floats up from a world position.
  void ClaimReward(int level, bool isPremium, Vec2 startPosition);
  void ClaimAllRewards();

  // The settlement, in the lobby's order.
  /// Grants every open reward, and gives them combined.
  std::vector<ResourceItem> ClaimRewardsLastSeason();
  void SetCollectGoldEndEvent();
  /// The coins paid; nothing without the premium track or with an empty bank.
  std::optional<int> ClaimBonusBankGoldLastSeason();

  // The premium track.
  GameProductId ProductId() const;
  bool IsPurchasedPremium() const;
  bool CanShowPack() const { return IsOpenEvent() && !IsPurchasedPremium(); }
  std::string GetPremiumPrice() const;
  ModalBattlePassPurchaseData GetModalPurchaseData();
  void PurchasePremium();
  /// The store has been paid, which counts in any state of the season.
  void OnPurchasePremiumPass();

  ZazivOdadLastState LastState;
  /// Set by whoever opens the purchase modal.
  ProductPosition CurrentPremiumPassPosition = ProductPosition::none;
  /// A win has earned tokens that the lobby has not yet flown to the button.
  bool IsShowFlyReward = false;

 private:
  void LoadConfig();
  void EndEvent();
  void EarnTokenAfterWin(DifficultyType difficulty);
  void FillBonusBank();
  void SnapshotState(int earnToken);
  bool CanClaim(int level, bool isPremium) const {
    return GetRewardState(level, isPremium) == BattlePassRewardState::CAN_CLAIM;
  }
  /// Record the claim, grant the level's reward of that track and show it.
  void ClaimNormalReward(int level, Vec2 position);
  /// Shows a toast at `position`, or else the reward modal, which announces its closing when `publishOnClose` is set.
  void ClaimPremiumReward(int level, bool showToast, Vec2 position, bool publishOnClose);
  void RecordClaim(int level, bool isPremium);
  void AnnounceClaim();
  /// A full bank counts as one level more.
  int TrackedLevel() const { return Level() + (IsMaxBonusBank() ? 1 : 0); }

  BattlePassRemoteData _configData;
  std::vector<BattlePassLevelData> _levelData;
  Subscription _checkOpenEventSubscription;
  bool _isEventTimeEndInPreviousSecond = false;
};

}  // namespace zv
