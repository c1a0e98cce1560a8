#pragma once

#include <string>
#include <utility>
#include <vector>

#include "lobby/adventure/adventure_config_data.h"
#include "lobby/backgrounds/adventure_background_loader.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// Not stored: it follows from the claimed ids and the campaign's level.
ZV_ENUM(AdventureNodeState, locked, claimable, claimed);

/// The adventure road and the lobby backgrounds that it unlocks.
class AdventureService final : public BaseService {
 public:
  /// What the lobby shows until the player has chosen another.
  static constexpr AdventureBackgroundType kDefaultBackground = AdventureBackgroundType::bg_1;

  Task<> Initialize() override;

  // The road.

  /// From the lowest level up. Fixed for the whole run.
  const std::vector<AdventureNodeCsv>& Nodes() const { return _nodes; }
  int CurrentLevel() const;
  std::string LevelTracking() const;
  AdventureNodeState GetState(const AdventureNodeCsv& node) const;
  bool HasClaimableNodeAbove(int level) const;
  bool HasClaimableNode() const { return HasClaimableNodeAbove(0); }
  bool HasClaimableReward() const;
  /// The lobby is to open on the road. The first node alone is no reason.
  bool ShouldForceOpen() const;
  /// True once, when the run began with nodes that had been reached before the road knew them.
  bool ConsumeFirstOpenAfterUpdate() { return std::exchange(_isFirstOpenAfterUpdate, false); }
  /// 1 when nothing is claimed.
  int LastClaimedLevel() const;
  /// The highest claimable milestone with a real background, or null.
  const AdventureNodeCsv* TryGetForceMilestone() const;
  /// Grants every claimable node, selects the highest background among them, and gives the combined rewards.
  std::vector<ResourceItem> ClaimReachedNodes(AdventureClaimSource source);
  std::vector<ResourceItem> GetNodeRewards(const AdventureNodeCsv& node) const;
  static std::string GetRewardTracking(const AdventureNodeCsv& node);

  // Backgrounds.

  /// It is a real one: neither `none` nor `coming_soon`.
  static bool HasBackground(AdventureBackgroundType background);
  bool IsBackgroundOwned(AdventureBackgroundType background) const;
  bool IsBackgroundNew(AdventureBackgroundType background) const;
  /// The selected one if it is owned, else `none`.
  AdventureBackgroundType CurrentBackground() const;
  AdventureBackgroundType DisplayedBackground() const;
  /// Does nothing for one that is not owned.
  void SelectBackground(AdventureBackgroundType background, AdventureBackgroundAction action);
  /// -1 when no milestone has it.
  int GetMilestoneId(AdventureBackgroundType background) const;
  /// Falls back to the first configured one; null when there is none.
  const AdventureBackgroundRef* GetBackground(AdventureBackgroundType background) const;
  bool HasSeenBackgroundTransition() const;
  void MarkBackgroundTransitionSeen();
  AdventureBackgroundAssets AcquireBackground(const AdventureBackgroundRef& entry) { return _loader.Acquire(entry); }
  void ReleaseBackground(AdventureBackgroundType background) { _loader.Release(background); }

 private:
  std::vector<const AdventureNodeCsv*> ClaimableNodes() const;
  void LogUnlockedNodes(bool isCatchUp);

  std::vector<AdventureNodeCsv> _nodes;
  AdventureBackgroundLoader _loader;
  bool _isFirstOpenAfterUpdate = false;
};

}  // namespace zv
