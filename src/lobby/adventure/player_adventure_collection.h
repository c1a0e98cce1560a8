#pragma once

#include <vector>

#include "lobby/adventure/adventure_background_type.h"
#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The player's way along the adventure road.
struct PlayerAdventureCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_ADVENTURE;

  std::vector<int> ClaimedNodeIds;
  AdventureBackgroundType SelectedBackground = AdventureBackgroundType::none;
  std::vector<AdventureBackgroundType> UsedBackgrounds;
  bool HasSeenBackgroundTransition = false;
  std::vector<int> UnlockLoggedNodeIds;

  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"ClaimedNodeIds", &PlayerAdventureCollection::ClaimedNodeIds}.Cloud("claimed_node_ids"),
      Field{"SelectedBackground", &PlayerAdventureCollection::SelectedBackground}.Cloud("selected_background"),
      Field{"UsedBackgrounds", &PlayerAdventureCollection::UsedBackgrounds}.Cloud("used_backgrounds"),
      Field{"HasSeenBackgroundTransition", &PlayerAdventureCollection::HasSeenBackgroundTransition}.Cloud(
          "has_seen_background_transition"),
      Field{"UnlockLoggedNodeIds", &PlayerAdventureCollection::UnlockLoggedNodeIds}.Cloud("unlock_logged_node_ids"));
};

}  // namespace zv
