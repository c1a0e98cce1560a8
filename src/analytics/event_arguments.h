/*
 * Groups the arguments of analytics builders that take many values of like type, so that a call
 * names each one instead of relying on its position. A caller fills a struct, and the matching
 * `FirebaseTracker` method turns the fields into event parameters and, in many cases, a log line
 * too. A field left out keeps its default, which is then reported like a real value unless the
 * builder skips it. Designated initializers must follow the order of declaration, so reordering
 * the fields breaks the calls.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/types/ad_type.h"
#include "core/types/adventure_background_type.h"
#include "core/types/adventure_types.h"
#include "core/types/booster_type.h"
#include "core/types/game_state.h"
#include "core/types/resource_item.h"
#include "engine/values/ordered_map.h"

// What the longer builders of `FirebaseTracker` are told. Name the fields at the call:
//
//     FirebaseTracker::LogAdventureUnlocked({.nodeId = 3, .levelRequired = 20, .level = LevelTracking()});
namespace zv {

ZV_ENUM(BattlePassAction, start, end, purchase);
// Shared by the end events of the boat race and the sky race.
ZV_ENUM(RaceUserStatus, win, lose, no_enter);
ZV_ENUM(EventPopupName, banner, main, info);
/// Why the balloon rise ended, and how a streak in it was saved.
ZV_ENUM(RuziZazivaEndType, event_end, complete);
ZV_ENUM(RuziZazivaSaveAction, reward_ad, coin, revive_pack);

// Leaving out `status` reports a loss, as `LOSE` is the default.
struct LevelEndEvent {
  int levelId = 0;
  int levelIndex = 0;
  uint32_t levelVersion = 0;
  int attemptCount = 0;
  EndGameStatus status = EndGameStatus::LOSE;
  /// In seconds.
  float playTime = 0;
  // Each entry becomes a parameter of its own in `level_end`.
  OrderedMap<BoosterType, int> boostersUsed;
  int reviveTime = 0;
  int unsolvedItem = 0;
  int totalItems = 0;
  int move = 0;
};

// Describes one change for earning, spending and buying alike; the method it is passed to decides
// which, not a field in here.
struct ResourceEvent {
  ResourceType resourceType = ResourceType::money;
  int resourceId = 0;
  std::string source;
  std::string sourceId;
  int value = 0;
  /// The amount held after the change.
  int remainingValue = 0;
  /// Not sent when it is empty, nor for a purchase.
  std::string placement;
};

struct AdventureUnlockedEvent {
  int nodeId = 0;
  AdventureNodeType nodeType = AdventureNodeType::reward;
  int levelRequired = 0;
  std::string level;
  bool isCatchUp = false;
};

struct AdventureRewardClaimedEvent {
  int nodeId = 0;
  AdventureNodeType nodeType = AdventureNodeType::reward;
  int levelRequired = 0;
  std::string level;
  // One text, even when `claimBatch` counts several nodes.
  std::string reward;
  /// How many nodes were claimed together.
  int claimBatch = 0;
  AdventureClaimSource source = AdventureClaimSource::force_open;
};

struct AdventureBackgroundSelectedEvent {
  AdventureBackgroundType background = AdventureBackgroundType::none;
  AdventureBackgroundType previousBackground = AdventureBackgroundType::none;
  int nodeId = 0;
  AdventureBackgroundAction action = AdventureBackgroundAction::use;
  bool isFirstUse = false;
  std::string level;
};

struct BoatRaceEndEvent {
  int eventIndex = 0;
  int stageId = 0;
  RaceUserStatus userStatus = RaceUserStatus::no_enter;
  int progression = 0;
  // Goes into the event but not into the log line.
  double totalPlayTime = 0;
};

struct BoatRaceStageEndEvent {
  int eventIndex = 0;
  int stageId = 0;
  int progression = 0;
  double finishTime = 0;
  int rank = 0;
};

struct SkyRaceEndEvent {
  int eventIndex = 0;
  RaceUserStatus userStatus = RaceUserStatus::no_enter;
  int levelCountPlay = 0;
  int levelCountWin = 0;
  int rankId = 0;
};

struct RuziZazivaEndEvent {
  int eventIndex = 0;
  RuziZazivaEndType endType = RuziZazivaEndType::event_end;
  int milestoneId = 0;
  int milestoneValue = 0;
  int progression = 0;
  int boosterUsed = 0;
};

struct RuziZazivaMilestoneEvent {
  int eventIndex = 0;
  int milestoneValue = 0;
  int milestoneValuePrevious = 0;
  int milestoneId = 0;
  int milestoneValueCount = 0;
  int milestoneCount = 0;
};

struct RuziZazivaRewardEvent {
  int eventIndex = 0;
  // Free text, not a `ResourceType`.
  std::string rewardType;
  int rewardAmount = 0;
  int milestoneId = 0;
  int milestoneValue = 0;
};

struct CandyHuntTokenEvent {
  int eventIndex = 0;
  int level = 0;
  int eventStage = 0;
  int value = 0;
  int balance = 0;
};

// The age is sent even when it is -1, so an average over it has to leave that value out.
struct AdShowFailEvent {
  AdType adType = AdType::inter;
  std::string placement;
  AdShowFailReason reason = AdShowFailReason::not_loading;
  std::string error;
  std::string adTier;
  /// -1 when there was no ad.
  int adAgeSeconds = -1;
};

struct SegmentEvaluatedEvent {
  std::string segmentId;
  bool isJoined = false;
  std::string reason;
  int level = 0;
  int iapCount = 0;
  int adCount = 0;
  double ecpm = 0;
};

}  // namespace zv
