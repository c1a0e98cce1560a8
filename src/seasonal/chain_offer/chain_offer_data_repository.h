#pragma once

#include "playerdata/records/base_data_repository.h"
#include "seasonal/chain_offer/player_chain_offer_collection.h"

namespace zv {

/// Reads and changes the "player_chain_offer" record, saving every change.
class ChainOfferDataRepository final : public BaseDataRepository<PlayerChainOfferCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
