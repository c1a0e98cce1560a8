/*
 * Defines the saved adventure progress and how it maps to storage. Only facts that cannot be
 * worked out again are kept: node states and background ownership are derived from the claimed
 * ids. Each field is listed with a name of its own and a separate cloud key.
 */
#pragma once

#include <string_view>
#include <vector>

#include "core/types/adventure_background_type.h"
#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The keys of the saved adventure record in the cloud.
struct AdventureTag {
  // Existing cloud records are stored under these keys, so changing one would cut players off from
  // the value saved under it.
  static constexpr std::string_view CLAIMED_NODE_IDS = "claimed_node_ids";
  static constexpr std::string_view SELECTED_BACKGROUND = "selected_background";
  static constexpr std::string_view USED_BACKGROUNDS = "used_backgrounds";
  static constexpr std::string_view HAS_SEEN_BACKGROUND_TRANSITION = "has_seen_background_transition";
  static constexpr std::string_view UNLOCK_LOGGED_NODE_IDS = "unlock_logged_node_ids";
};

/// The player's way along the adventure road.
struct PlayerAdventureCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_ADVENTURE;

  // Holds node ids, not positions, so reordering the road keeps the claims intact.
  std::vector<int> ClaimedNodeIds;
  // `none` means that nothing has been chosen yet.
  AdventureBackgroundType SelectedBackground = AdventureBackgroundType::none;
  std::vector<AdventureBackgroundType> UsedBackgrounds;
  bool HasSeenBackgroundTransition = false;
  // Nodes whose unlock event has been sent, whether or not they are claimed.
  std::vector<int> UnlockLoggedNodeIds;

  // A new member must be added here too, or it is not part of the field list that describes the
  // record.
  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"ClaimedNodeIds", &PlayerAdventureCollection::ClaimedNodeIds}.Cloud(AdventureTag::CLAIMED_NODE_IDS),
      Field{"SelectedBackground", &PlayerAdventureCollection::SelectedBackground}.Cloud(
          AdventureTag::SELECTED_BACKGROUND),
      Field{"UsedBackgrounds", &PlayerAdventureCollection::UsedBackgrounds}.Cloud(AdventureTag::USED_BACKGROUNDS),
      Field{"HasSeenBackgroundTransition", &PlayerAdventureCollection::HasSeenBackgroundTransition}.Cloud(
          AdventureTag::HAS_SEEN_BACKGROUND_TRANSITION),
      Field{"UnlockLoggedNodeIds", &PlayerAdventureCollection::UnlockLoggedNodeIds}.Cloud(
          AdventureTag::UNLOCK_LOGGED_NODE_IDS));
};

}  // namespace zv
