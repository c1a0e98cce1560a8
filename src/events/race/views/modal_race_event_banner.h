#pragma once

#include "events/framework/modal_event_banner.h"
#include "events/race/views/race_look.h"
#include "ui/kit/kit.h"
#include "ui/service/view_types.h"

namespace zv {

class HandTutorialUI;
class RaceEventService;
class ShowItemRewards;
class TimeRemainUI;
struct RaceBannerInfo;

/// The way into a race's next stage. Its button starts the stage and leads, by the search for opponents, to the race
/// screen.
class ModalRaceEventBanner : public ModalEventBanner {
 protected:
  /// Lays the banner out. `paint` puts the scenery behind the racers of its picture.
  void BuildBanner(std::string title, kit::Tone tone, const RaceLook& look, void (*paint)(Node& picture));

  virtual RaceEventService& EventService() const = 0;
  /// Fills the banner in. A race adds its report of the showing, and arranges to close when it ends.
  void OnInitialize() override;
  virtual void ShowStageInfo(const RaceBannerInfo& info) = 0;

  Ref<kit::LabelButton> actionButton;
  /// The dark plate under the picture.
  Ref<Node> infoPlate;
  Ref<Node> rewardRoot;
  Ref<ShowItemRewards> rewardView;

 private:
  bool IsOpenEvent() const final;
  Task<> LeaveForMain() final;

  Ref<TimeRemainUI> _timeRemainUI;
  Ref<HandTutorialUI> _handTutorial;
};

}  // namespace zv
