#pragma once

#include <utility>
#include <vector>

#include "core/messenger/world_messenger.h"
#include "core/types/resource_item.h"
#include "engine/navigation/view.h"
#include "events/race/race_info.h"
#include "events/race/views/race_look.h"
#include "ui/kit/theme.h"

namespace zv {

class BoatRaceRacerListView;
class PreviewItemRewardUI;
class RaceEventService;
class TimeRemainUI;

/// The race screen. Each showing moves the racers on from where the last one left them, with input blocked, and then
/// pays the player's reward if one is due. A tap on a trophy previews what its place wins.
class ModalRaceEventMain : public ModalOf<> {
 protected:
  /// Adds what both races have, over whatever the subclass has built so far: the header, with an info button that runs
  /// `onInfo` when there is one, and the lanes.
  void BuildRace(std::string title, kit::Tone tone, const RaceLook& look, Action onInfo = {});
  void ShowStageInfo();
  /// For what lies under the lanes: on a screen taller than the reference it moves down with their foot.
  void KeepUnderLanes(Node& node);
  /// For the end of the season: closes this screen.
  void CloseAtEventEnd();
  /// For a stage that is over.
  std::string ResultText() const;

  virtual RaceEventService& EventService() const = 0;
  /// Before the stage first shows; nothing here.
  virtual void OnInitialize() {}
  /// Writes the texts, before anybody moves.
  virtual void OnPreShowStageInfo() = 0;
  virtual void OnPlayRaceFinished() {}

  RaceInfo raceInfo;

 private:
  static constexpr int kNoPreview = -1;

  /// Closes this screen when its race ends; `ModalRaceEventMainOf` names the race's message.
  virtual void SubscribeEventEnd() = 0;

  Task<> Initialize() final;
  void DidEnter() final { _didPushEnter = true; }
  Routine PlayRaceAsync();
  void HandleRankClicked(int rank, const Node& pivot);
  Routine ShowPreviewAsync(std::vector<ResourceItem> rewards, Ref<const Node> pivot, int rank);
  void HidePreview();
  /// Keeps the lanes clear of the screen's sides, and spreads them over the height that a tall screen adds.
  void OnLayout() override;

  Ref<TimeRemainUI> _timeRemainUI;
  Ref<BoatRaceRacerListView> _racerListView;
  Ref<PreviewItemRewardUI> _preview;
  Ref<Node> _blockRayCast;
  Ref<Node> _lanes;
  std::vector<std::pair<Ref<Node>, float>> _underLanes;
  Vec2 _laidOutFor;
  bool _didPushEnter = false;
  int _currentPreviewRank = kNoPreview;
};

/// The race screen of the race that `TMessage` announces the end of.
template <class TMessage>
class ModalRaceEventMainOf : public ModalRaceEventMain {
 private:
  void SubscribeEventEnd() final { WorldMessenger::Sub<TMessage>(this, &ModalRaceEventMainOf::CloseAtEventEnd); }
};

}  // namespace zv
