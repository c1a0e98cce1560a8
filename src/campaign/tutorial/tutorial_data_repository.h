#pragma once

#include "campaign/tutorial/tutorial_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_tutorial" record, saving every change.
class TutorialDataRepository final : public BaseDataRepository<TutorialCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  bool HasShowedTutorial(TutorialType type) const {
    const bool* hasShowed = PlayerData().TutHasShowed.Find(type);
    return hasShowed && *hasShowed;
  }

  void UpdateHasShowedTutorial(TutorialType type) {
    if (HasShowedTutorial(type)) return;
    PlayerData().TutHasShowed[type] = true;
    Save();
  }
};

}  // namespace zv
