#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class BalloonRiseMilestoneItem;
class BalloonRiseTrackController;
class TimeRemainUI;

/// The balloon rise's screen. Opening it enters the season; it replays what it has not shown yet, and hands out chests.
class ModalBalloonRiseMain final : public ModalOf<> {
  void Build() override;
  Task<> Initialize() override;
  void DidEnter() override;

  void OnProgressShown();
  void OnClickChest(BalloonRiseMilestoneItem& cell);
  void RefreshTrack();
  void CloseAtEventEnd();

  Ref<BalloonRiseTrackController> _trackController;
  Ref<TimeRemainUI> _timeRemainUI;
  Ref<Node> _blockRayCast;
};

template <>
struct ViewBinding<ModalType::modal_balloon_rise_main> : Binds<ModalBalloonRiseMain> {};

}  // namespace zv
