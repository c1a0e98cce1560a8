#pragma once

#include "lobby/profile/user_profile_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_user_profile" record, saving every change.
class UserProfileDataRepository final : public BaseDataRepository<UserProfileCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
