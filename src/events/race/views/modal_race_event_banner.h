#pragma once

#include "engine/navigation/view.h"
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
/// screen. Its optional argument is an `Action` that runs once, when the last of these has closed.
class ModalRaceEventBanner : public Modal {
 protected:
  static constexpr const char* kStartText = "Start";

  /// Lays the banner out. `paint` puts the scenery behind the racers of its picture.
  void BuildBanner(std::string title, kit::Tone tone, const RaceLook& look, void (*paint)(Node& picture));

  virtual RaceEventService& EventService() const = 0;
  virtual ModalType GetMainModalType() const = 0;
  /// Reports the showing, and arranges to close when the race ends.
  virtual void OnInitialize() = 0;
  virtual void ShowStageInfo(const RaceBannerInfo& info) = 0;

  Ref<kit::LabelButton> actionButton;
  /// The dark plate under the picture.
  Ref<Node> infoPlate;
  Ref<Node> rewardRoot;
  Ref<ShowItemRewards> rewardView;

 private:
  Task<> Initialize(ViewArgs args) final;
  Task<> EnterAsync();

  Ref<TimeRemainUI> _timeRemainUI;
  Ref<HandTutorialUI> _handTutorial;
  Action _onFinished;
};

}  // namespace zv
