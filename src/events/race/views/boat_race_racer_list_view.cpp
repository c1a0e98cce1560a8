/*
 * Lays out a lane for each racer, runs the lanes side by side and reports once they are done.
 * ShowAsync has BindRacers fill the rows, waits for the go-ahead, then starts each row in use,
 * which calls back to ShowFinishMark if its racer finishes. `_views` and `_finishLaneImages` grow
 * together and share the lane index; rows are reused, and those from `_activeCount` on are
 * inactive.
 */
#include "events/race/views/boat_race_racer_list_view.h"

#include <algorithm>

#include "campaign/profile/player_profile.h"
#include "core/assets/asset_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr Vec2 kLaneSize = BoatRaceRacerView::kSize;

std::vector<RacerInfo> RacersOf(const RaceInfo& info) {
  const IPlayerProfile& profile = PlayerProfile();
  // The player goes in first and so gets lane 0; bots follow in the order given, not by rank.
  std::vector<RacerInfo> racers{{profile.GetPlayerName(), profile.GetCurrentAvatarId(), profile.GetCurrentFrameId(),
                                 true, info.userFromProgress, info.userToProgress, info.levelRequire, info.userToRank,
                                 info.topRank}};
  for (const RaceBotDisplay& bot : info.bots) {
    racers.push_back({bot.botName, bot.avatarId, profile.GetBotFrameId(bot.avatarId), false, bot.fromProgress,
                      bot.toProgress, info.levelRequire, bot.rank, info.topRank});
  }
  return racers;
}

}  // namespace

void BoatRaceRacerListView::Build() {
  _racerContainer = GetNode().Sized(kLaneSize.x, kLaneSize.y * kLaneCount).AddChild("racers").Anchor(anchor::kTop);
}

void BoatRaceRacerListView::SetLanePitch(float pitch) {
  if (pitch == _lanePitch) return;
  // Set before FitLane, because LaneY reads it: a pitch of 200 puts the first two lanes at -100
  // and -300.
  _lanePitch = pitch;
  GetNode().SetSize({kLaneSize.x, _lanePitch * kLaneCount});
  for (int lane = 0; lane < std::ssize(_views); ++lane) FitLane(lane);
}

void BoatRaceRacerListView::FitLane(int lane) {
  // The row takes the whole pitch, so that its edge and the finish strip meet the next row's.
  Node& row = _views[lane]->GetNode().At(0, LaneY(lane));
  row.SetSize({kLaneSize.x, _lanePitch});
  // BoatRaceRacerView::Build gives the strip this name; under another it would silently keep its
  // old height.
  if (Node* finish = row.Find("finish")) finish->SetSize({finish->Size().x, _lanePitch});
  _finishLaneImages[lane]->GetNode().At(14, LaneY(lane));
}

Routine BoatRaceRacerListView::ShowAsync(RaceInfo info, std::function<bool()> canPlayProcess, Action claimReward) {
  // Marks stay white once shown, so those of an earlier run must be cleared.
  for (const Ref<Image>& mark : _finishLaneImages) mark->SetColor(kWhite.WithAlpha(0));
  co_await BindRacers(info);
  if (canPlayProcess) co_await WaitUntil(canPlayProcess);
  co_await NextFrame();

  const int topRank = info.topRank;
  std::vector<RoutineHandle> runs;
  for (int lane = 0; lane < _activeCount; ++lane) {
    BoatRaceRacerView& view = *_views[lane];
    runs.push_back(view.StartRoutine(view.PlayProgressAsync(
        Bind(this, [this, topRank](int row, int rank) { ShowFinishMark(row, rank, topRank); }))));
  }
  // The rows do not await their trophy's fade, so `claimReward` may run while trophies are still
  // fading in.
  co_await WaitUntil([&runs] { return std::ranges::none_of(runs, &RoutineHandle::IsRunning); });
  if (claimReward) claimReward();
}

Routine BoatRaceRacerListView::BindRacers(RaceInfo info) {
  const std::vector<RacerInfo> racers = RacersOf(info);
  _activeCount = static_cast<int>(racers.size());
  // Makes just the missing lanes: with 5 rows there and 8 racers, lanes 5 to 7.
  for (int lane = static_cast<int>(_views.size()); lane < _activeCount; ++lane) {
    // The lane's finish mark lies under its row.
    _finishLaneImages.push_back(
        kit::Picture(*_racerContainer, fmt::format("mark_{}", lane), nullptr).At(14, LaneY(lane)).Sized(600, 160));
    _finishLaneImages.back()->SetColor(kWhite.WithAlpha(0));
    Node& row = _racerContainer->AddChild(fmt::format("lane_{}", lane)).At(0, LaneY(lane));
    _views.emplace_back(row.Add<BoatRaceRacerView>(_look));
    FitLane(lane);
  }
  for (int lane = 0; lane < std::ssize(_views); ++lane) _views[lane]->GetNode().SetActive(lane < _activeCount);
  // Eight racers give a scale of 5/8, or 0.625; five or fewer stay at full size. The player is
  // always counted, so this never divides by zero.
  _racerContainer->SetLocalScale(std::min(1.0f, kLaneCount / static_cast<float>(_activeCount)));
  co_await NextFrame();
  for (int lane = 0; lane < _activeCount; ++lane) _views[lane]->Initialize(lane, racers[lane], onRankClicked);
}

void BoatRaceRacerListView::ShowFinishMark(int lane, int rank, int topRank) {
  // Rank 0 means no place, and places past `topRank` earn no mark.
  if (rank < 1 || rank > topRank || lane >= std::ssize(_finishLaneImages)) return;
  Image& mark = *_finishLaneImages[lane];
  mark.SetSprite(AssetService::LoadBoatRaceFinishLine(rank));
  mark.SetColor(kWhite);
}

}  // namespace zv
