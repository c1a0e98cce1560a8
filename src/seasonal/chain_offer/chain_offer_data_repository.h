#pragma once

#include "events/framework/event_data_repository.h"
#include "seasonal/chain_offer/player_chain_offer_collection.h"

namespace zv {

/// Reads and changes the "player_chain_offer" record, saving every change.
class ChainOfferDataRepository final : public EventDataRepository<PlayerChainOfferCollection> {
 public:
  using EventDataRepository::EventDataRepository;

  int StepBought() const { return PlayerData().StepBought; }
  bool PopupShown() const { return PlayerData().PopupShown; }

  /// Only ever raises it.
  void SetStepBought(int count) {
    if (count <= StepBought()) return;
    MutablePlayerData().StepBought = count;
    Save();
  }

  void SetPopupShown() {
    if (PopupShown()) return;
    MutablePlayerData().PopupShown = true;
    Save();
  }
};

}  // namespace zv
