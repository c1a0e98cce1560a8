#pragma once

#include "campaign/tutorial/tutorial_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_tutorial" record, saving every change.
class TutorialDataRepository final : public BaseDataRepository<TutorialCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  bool HasShowedTutorial(TutorialType type) const { return PlayerData().HasShowedTut(type); }

  /// Saves only when that changed the record.
  void UpdateHasShowedTutorial(TutorialType type) {
    if (MutablePlayerData().UpdateTutHasShowed(type)) Save();
  }
};

}  // namespace zv
