/*
 * Decides which nodes of the adventure road the player has reached, grants their rewards and
 * manages the lobby backgrounds that milestones unlock. `Initialize` builds the sorted node list
 * once, and the other methods work from it. A node's state is worked out on demand from the
 * claimed ids and the campaign level, so there is no cached state to refresh. Claiming writes the
 * ids to the saved record, and background ownership follows from those same ids. Analytics events
 * are sent along the way, and unlock events are remembered so that they are not repeated.
 */
#include "lobby/adventure/adventure_service.h"

#include <algorithm>

#include "analytics/firebase_tracker.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_service.h"
#include "campaign/resources/resource_service.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "lobby/adventure/adventure_data_repository.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_param.h"

namespace zv {
namespace {

AdventureDataRepository& Data() { return PlayerDataContext::AdventureData(); }

// Lays the remote rows over the packaged ones. Either remote value is enough to take the remote
// path: with only the common config, the row list is empty but its `maxId` still applies; with
// only rows, 0 is passed as the limit, which cuts nothing.
std::vector<AdventureNodeCsv> ResolveNodes() {
  auto local = ConfigService::Get<AdventureConfigData>().ToRemoteData().nodes;
  const auto remote = MFirebaseRemoteConfig::TryGetRemoteData<AdventureMilestoneRemoteData>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::ADVENTURE_MILESTONE_REMOTE_CONFIG));
  const auto common = MFirebaseRemoteConfig::TryGetRemoteData<AdventureCommonConfigCsv>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::ADVENTURE_COMMON_REMOTE_CONFIG));
  if (!remote && !common) {
    LogHelper::Log("Load Adventure Local Config");
    return local;
  }
  LogHelper::Log("Load Adventure Remote Config");
  return MFirebaseRemoteConfig::OverrideById("AdventureNodeCsv", local,
                                             remote ? remote->nodes : std::vector<AdventureNodeCsv>(),
                                             &AdventureNodeCsv::nodeId, common ? common->maxId : 0);
}

}  // namespace

Task<> AdventureService::Initialize() {
  _nodes = ResolveNodes();
  // Other methods rely on this ascending order: `front()` is the lowest node, and the last match
  // in a loop is the highest. The stable sort keeps nodes of equal level in their configured
  // order.
  std::ranges::stable_sort(_nodes, {}, &AdventureNodeCsv::levelRequired);
  WorldMessenger::Sub<ChangeLevelMessage>(this, [this] { LogUnlockedNodes(false); });
  // Must run before `LogUnlockedNodes` below, which marks these nodes as logged and would make
  // this false. With a first node at level 1 and a player at level 30, an unclaimed, unlogged node
  // at level 20 sets the flag. An empty road has no claimable nodes, so `front()` is not reached.
  _isFirstOpenAfterUpdate = std::ranges::any_of(ClaimableNodes(), [this](const AdventureNodeCsv* node) {
    return node->levelRequired > _nodes.front().levelRequired && !Data().IsUnlockLogged(node->nodeId);
  });
  // At level 1 the unlock counts as ordinary play; above it, nodes not yet logged at startup are
  // reported as catch-up.
  LogUnlockedNodes(CurrentLevel() > 1);
  return BaseService::Initialize();
}

// Sends one unlock event per claimable node, across runs, because the logged ids are saved. Runs
// at startup and on each level change. The ids are gathered first and stored together after the
// loop.
void AdventureService::LogUnlockedNodes(bool isCatchUp) {
  std::vector<int> logged;
  for (const AdventureNodeCsv* node : ClaimableNodes()) {
    if (Data().IsUnlockLogged(node->nodeId)) continue;
    FirebaseTracker::LogAdventureUnlocked({.nodeId = node->nodeId,
                                           .nodeType = node->nodeType,
                                           .levelRequired = node->levelRequired,
                                           .level = LevelTracking(),
                                           .isCatchUp = isCatchUp});
    logged.push_back(node->nodeId);
  }
  if (!logged.empty()) Data().SetUnlockLogged(logged);
}

int AdventureService::CurrentLevel() const { return PlayerDataContext::CampaignData().CurrentLevel(); }

std::string AdventureService::LevelTracking() const { return PlayerService::CampaignService().LevelTracking(); }

// The claimed check comes first, so a claimed node stays claimed even if its required level is now
// above the player's.
AdventureNodeState AdventureService::GetState(const AdventureNodeCsv& node) const {
  if (Data().IsClaimed(node.nodeId)) return AdventureNodeState::claimed;
  return CurrentLevel() >= node.levelRequired ? AdventureNodeState::claimable : AdventureNodeState::locked;
}

// The pointers lead into `_nodes`, so that vector must not change while they are in use. The
// result keeps the road's ascending order.
std::vector<const AdventureNodeCsv*> AdventureService::ClaimableNodes() const {
  std::vector<const AdventureNodeCsv*> claimable;
  for (const AdventureNodeCsv& node : _nodes) {
    if (GetState(node) == AdventureNodeState::claimable) claimable.push_back(&node);
  }
  return claimable;
}

// The comparison is strict: a claimable node exactly at `level` does not count.
bool AdventureService::HasClaimableNodeAbove(int level) const {
  return std::ranges::any_of(ClaimableNodes(), [level](const auto* node) { return node->levelRequired > level; });
}

// Narrower than `HasClaimableNode`: a claimable milestone that brings only a background has no
// rewards and does not count.
bool AdventureService::HasClaimableReward() const {
  return std::ranges::any_of(ClaimableNodes(), [this](const auto* node) { return !GetNodeRewards(*node).empty(); });
}

// Other nodes that share the first node's level are no reason either, since the comparison is
// strict.
bool AdventureService::ShouldForceOpen() const {
  return !_nodes.empty() && HasClaimableNodeAbove(_nodes.front().levelRequired);
}

// The highest claimed node wins, whatever gaps lie below it: with levels 1, 10 and 20 and only 1
// and 20 claimed, the result is 20.
int AdventureService::LastClaimedLevel() const {
  int level = 1;
  for (const AdventureNodeCsv& node : _nodes) {
    if (Data().IsClaimed(node.nodeId)) level = node.levelRequired;
  }
  return level;
}

const AdventureNodeCsv* AdventureService::TryGetForceMilestone() const {
  const AdventureNodeCsv* highest = nullptr;
  for (const AdventureNodeCsv* node : ClaimableNodes()) {
    // Later nodes overwrite earlier ones, and the list ascends, so the last match is the highest.
    if (node->IsMilestone() && HasBackground(node->background)) highest = node;
  }
  return highest;
}

std::vector<ResourceItem> AdventureService::ClaimReachedNodes(AdventureClaimSource source) {
  // Both are read before the loop, because `SetClaimed` takes nodes out of the claimable state and
  // a later query would find none of them.
  const AdventureNodeCsv* forced = TryGetForceMilestone();
  const auto reached = ClaimableNodes();
  std::vector<ResourceItem> granted;
  for (const AdventureNodeCsv* node : reached) {
    // Worked out before the grant, because the result depends on which avatars the player already
    // owns.
    const std::vector<ResourceItem> rewards = GetNodeRewards(*node);
    Data().SetClaimed(node->nodeId);
    ResourceService::AddAll(rewards, "adventure", std::to_string(node->nodeId));
    granted.insert(granted.end(), rewards.begin(), rewards.end());
    FirebaseTracker::LogAdventureRewardClaimed({.nodeId = node->nodeId,
                                                .nodeType = node->nodeType,
                                                .levelRequired = node->levelRequired,
                                                .level = LevelTracking(),
                                                .reward = GetRewardTracking(*node),
                                                .claimBatch = static_cast<int>(reached.size()),
                                                .source = source});
  }
  // Has to follow the loop: `SelectBackground` ignores a background whose milestone is not yet
  // claimed.
  if (forced) SelectBackground(forced->background, AdventureBackgroundAction::force);
  return ResourceService::CombineResources(granted);
}

// Rows with a value of 0 or less are dropped first. The result serves both for showing a node and
// for granting it.
std::vector<ResourceItem> AdventureService::GetNodeRewards(const AdventureNodeCsv& node) const {
  const std::vector<ResourceItemCsv> rows = node.GetValidRewards();
  std::vector<ResourceItem> rewards = ResourceService::GetRewardFromCsv(rows);
  // An avatar that is already owned is still shown; granting it again does nothing.
  for (const ResourceItemCsv& row : rows) {
    if (row.resourceType == ResourceType::avatar && PlayerService::UserProfileService().HasOwnedAvatar(row.resourceId))
      rewards.push_back(row.ToResourceItem());
  }
  return rewards;
}

// Joins the valid rows as type_id_value with a bar between them: type 2, id 7, value 50 and type
// 3, id 0, value 1 give "2_7_50|3_0_1". No valid rows give an empty text.
std::string AdventureService::GetRewardTracking(const AdventureNodeCsv& node) {
  std::string text;
  for (const ResourceItemCsv& row : node.GetValidRewards()) {
    if (!text.empty()) text += '|';
    text += fmt::format("{0}_{1}_{2}", std::to_underlying(row.resourceType), row.resourceId, row.resourceValue);
  }
  return text;
}

bool AdventureService::HasBackground(AdventureBackgroundType background) {
  return background != AdventureBackgroundType::none && background != AdventureBackgroundType::coming_soon;
}

// Ownership is not stored: it holds while the road has a claimed milestone with this background.
bool AdventureService::IsBackgroundOwned(AdventureBackgroundType background) const {
  return HasBackground(background) && std::ranges::any_of(_nodes, [background](const AdventureNodeCsv& node) {
           return node.IsMilestone() && node.background == background && Data().IsClaimed(node.nodeId);
         });
}

// New means never selected; it does not tell whether the background is owned.
bool AdventureService::IsBackgroundNew(AdventureBackgroundType background) const {
  return !Data().IsBackgroundUsed(background);
}

// The saved choice is checked against the road each time, as a changed configuration may no longer
// contain its milestone.
AdventureBackgroundType AdventureService::CurrentBackground() const {
  const AdventureBackgroundType selected = Data().SelectedBackground();
  return IsBackgroundOwned(selected) ? selected : AdventureBackgroundType::none;
}

// The default may be shown without being owned, so use `CurrentBackground` to learn what the
// player has really chosen.
AdventureBackgroundType AdventureService::DisplayedBackground() const {
  const AdventureBackgroundType current = CurrentBackground();
  return current == AdventureBackgroundType::none ? kDefaultBackground : current;
}

void AdventureService::SelectBackground(AdventureBackgroundType background, AdventureBackgroundAction action) {
  if (!IsBackgroundOwned(background)) return;
  // The previous background and the first-use flag are read before the save, which overwrites the
  // selection and marks the background as used.
  const AdventureBackgroundType previous = CurrentBackground();
  const bool isNew = IsBackgroundNew(background);
  Data().SetSelectedBackground(background);
  // Choosing the current background again is saved but sends no event.
  if (background == previous) return;
  FirebaseTracker::LogAdventureBackgroundSelected({.background = background,
                                                   .previousBackground = previous,
                                                   .nodeId = GetMilestoneId(background),
                                                   .action = action,
                                                   .isFirstUse = isNew,
                                                   .level = LevelTracking()});
}

// When several milestones share a background, the one with the lowest level is given.
int AdventureService::GetMilestoneId(AdventureBackgroundType background) const {
  for (const AdventureNodeCsv& node : _nodes) {
    if (node.IsMilestone() && node.background == background) return node.nodeId;
  }
  return -1;
}

const AdventureBackgroundRef* AdventureService::GetBackground(AdventureBackgroundType background) const {
  const auto& config = ConfigService::Get<AdventureBackgroundConfig>();
  const AdventureBackgroundRef* entry = config.Get(background);
  return entry ? entry : config.Default();
}

bool AdventureService::HasSeenBackgroundTransition() const { return Data().HasSeenBackgroundTransition(); }

void AdventureService::MarkBackgroundTransitionSeen() { Data().SetSeenBackgroundTransition(); }

}  // namespace zv
