#pragma once

#include "events/race/race_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the record of either race, saving every change.
class RaceEventDataRepository : public BaseDataRepository<RaceCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
