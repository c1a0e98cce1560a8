#pragma once

#include "playerdata/records/base_data_repository.h"
#include "ui/settings/setting_collection.h"

namespace zv {

/// Reads and changes the "player_setting" record, saving every change.
class SettingDataRepository final : public BaseDataRepository<SettingCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
