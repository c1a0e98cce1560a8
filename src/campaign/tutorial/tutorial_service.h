#pragma once

#include <array>
#include <map>
#include <string_view>

#include "campaign/tutorial/tutorial_trigger.h"
#include "core/types/booster_type.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// The "tutorial_status" of the analytics event "tutorial".
struct TutorialTrackingStatus {
  static constexpr std::string_view START = "start";
  static constexpr std::string_view COMPLETE = "complete";
  static constexpr std::string_view INTERACTION_BOX_CLICK = "interaction_box_click";
  static constexpr std::string_view INTERACTION_RECEIVED = "interaction_received";
  static constexpr std::string_view INTERACTION_POINTER_CLICK = "interaction_pointer_click";
  static constexpr std::string_view INTERACTION_SHUFFLE = "interaction_shuffle";
};

/// The "tutorial_type" of the analytics event "tutorial".
struct TutorialTrackingType {
  static constexpr std::string_view GAMEPLAY = "gameplay";
  static constexpr std::string_view BOOSTER = "booster";
};

/// Keeps a trigger for each tutorial that is still to be shown.
class TutorialService final : public BaseService {
 public:
  static constexpr std::array BoosterTutorials{TutorialType::booster_extra_capacity, TutorialType::booster_shuffle,
                                               TutorialType::booster_undo, TutorialType::booster_remove_item};

  /// `NONE` for a tutorial that is about no booster.
  static BoosterType GetBoosterTypeByTutorialType(TutorialType type);

  Task<> Initialize() override;

  bool HasShowTut(TutorialType type) const;
  /// Its place in the table, from 1; 0 when it has none.
  int GetTutorialNumber(TutorialType type) const;

  void StartTutorialNextStep(TutorialType type);
  /// For when the gameplay scene closes. Such a tutorial is not saved as shown, and waits for the app's next run.
  void AbandonRunningTutorials();
  void LogTutorialTracking(TutorialType type, std::string_view status) const;

 private:
  TutorialRemoteData _table;
  std::map<TutorialType, TutorialTrigger> _triggers;
};

}  // namespace zv
