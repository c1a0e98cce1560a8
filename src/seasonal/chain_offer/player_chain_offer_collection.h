#pragma once

#include "events/framework/base_player_event_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The player's chain-offer season.
struct PlayerChainOfferCollection : BasePlayerEventComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_CHAIN_OFFER;

  /// How many steps have been taken.
  int StepBought = 0;
  bool PopupShown = false;

  /// The chain goes on where it stopped.
  void StartEvent(DateTime start) override {
    BasePlayerEventComponent::StartEvent(start);
    PopupShown = false;
  }

  static constexpr auto Fields = FieldsOver<BasePlayerEventComponent>(
      Field{"StepBought", &PlayerChainOfferCollection::StepBought}.Cloud("step_bought"),
      Field{"PopupShown", &PlayerChainOfferCollection::PopupShown}.Cloud("popup_shown"));
};

}  // namespace zv
