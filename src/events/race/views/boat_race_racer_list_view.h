#pragma once

#include <vector>

#include "events/race/race_info.h"
#include "events/race/views/boat_race_racer_view.h"

namespace zv {

/// The lanes of a stage, the player's on top. Its node is five lanes high, and a larger field shrinks to fit.
class BoatRaceRacerListView final : public Component {
 public:
  /// The lanes that fit at full size.
  static constexpr int kLaneCount = 5;

  explicit BoatRaceRacerListView(RaceLook look) : _look(look) {}

  /// Lines the racers up, moves them once `canPlayProcess` holds, and runs `claimReward` when all have arrived.
  Routine ShowAsync(RaceInfo info, std::function<bool()> canPlayProcess, Action claimReward);
  /// Spaces the lanes that far apart, from the top of the node, which grows to hold five of them.
  void SetLanePitch(float pitch);

  BoatRaceRacerView::RankHandler onRankClicked;

 private:
  void Build() override;
  /// Done a frame after the rows are there.
  Routine BindRacers(RaceInfo info);
  void ShowFinishMark(int lane, int rank, int topRank);
  void FitLane(int lane);
  float LaneY(int lane) const { return -_lanePitch * (static_cast<float>(lane) + 0.5f); }

  RaceLook _look;
  Ref<Node> _racerContainer;
  std::vector<Ref<Image>> _finishLaneImages;
  std::vector<Ref<BoatRaceRacerView>> _views;
  int _activeCount = 0;
  float _lanePitch = BoatRaceRacerView::kSize.y;
};

}  // namespace zv
