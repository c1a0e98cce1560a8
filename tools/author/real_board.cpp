#include "author/real_board.h"

#include <iostream>

#include "author/model_players.h"
#include "board/builder/level_builder.h"
#include "campaign/level/campaign_service.h"
#include "core/scene/navigation_helper.h"
#include "play/containers/container_like.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"
#include "playerdata/services/player_service.h"
#include "ui/service/ui_service.h"

namespace zv::author {
namespace {

/// Every record is played under this number. It has the win rush, and no tutorial or introduction to dismiss.
constexpr int kStandInLevel = 3;
constexpr float kBootSeconds = 8;
/// A hard level opens under a banner.
constexpr float kBannerSeconds = 4;
/// Enough for waiting animals to be somewhere else altogether.
constexpr float kLeisureSeconds = 1.5f;
constexpr float kPatience = 30;
/// From a settled board to the report of the win.
constexpr float kReportSeconds = 3;

DriverOptions OptionsFor(const ScratchFolder& device) {
  DriverOptions options;
  options.game.platform.dataDir = device.Path();
  return options;
}

CampaignService& Campaign() { return PlayerService::CampaignService(); }
const ZizoVazaLevelBuilder& Board() { return ZizoVazaGamePlayManager::Current()->Builder(); }
/// A loss pauses the road at once, and is reported only later.
bool IsOver() { return Board().IsWinGoalMet() || Board().PathCtrl()->IsPaused(); }

std::vector<int> BoxesThatRelease(const VarUrizlevelData& level) {
  std::vector<int> boxes;
  for (int index = 0; index < std::ssize(level.boxes); ++index) {
    const IContainerLike* box = Board().ContainerOfRecord(index);
    if (box && !box->IsLocked() && !box->IsComplete() && box->CountReleasable() > 0) boxes.push_back(index);
  }
  return boxes;
}

}  // namespace

RealBoard::RealBoard() : _driver(OptionsFor(_device), std::cout) {
  _driver.RunFor(kBootSeconds);
  // A new player starts in level 1. Leaving the scene ends its tutorial.
  _player.WaitForBoard();
  Campaign().SetLevel(kStandInLevel);
  Campaign().ReturnToLobby();
  NavigationHelper::GotoLobby().Forget();
  _driver.RunFor(kBootSeconds);
}

void RealBoard::Load(VarUrizlevelData level) {
  level.id = kStandInLevel;
  PlayerService::RemoteLevels()[kStandInLevel] = std::make_shared<const VarUrizlevelData>(std::move(level));
  Campaign().SetLevel(kStandInLevel);
  UIService::CloseAllModals();
  if (ZizoVazaGamePlayManager::Current()) {
    UIService::CloseActivity(ActivityType::activity_time_up, false).Forget();
    Campaign().LoadLevel(kStandInLevel);
  } else {
    NavigationHelper::GotoGamePlay().Forget();
  }
  _driver.Step();
  _player.WaitForBoard();
  if (!_driver.RunUntil([] { return Campaign().IsPlaying(); }, kPatience)) throw DriveError("the level does not start");
  UIService::CloseAllModals();
}

std::optional<std::string> RealBoard::Disprove(const LevelSource& source, float dawdle) {
  Load(source.level);
  Random dice(static_cast<std::uint64_t>(source.level.id));
  for (int move = 0; SolutionTap tap : source.solution) {
    _player.WaitUntilSettled();
    if (IsOver()) return fmt::format("the level is over before move {}", move);
    tap.wait += dice.Range(0.0f, dawdle);
    _player.Play({&tap, 1});
    ++move;
  }
  _player.WaitUntilSettled();
  const auto isWon = [] { return Campaign().CurrentState() == GameState::Win; };
  if (!Board().IsWinGoalMet()) return "the last move leaves animals unsorted";
  if (!_driver.RunUntil(isWon, kReportSeconds)) throw DriveError("a sorted board is not reported as a win");
  // The win's popups have to open before they can be closed.
  _driver.RunFor(kReportSeconds);
  return std::nullopt;
}

std::optional<std::string> RealBoard::DisproveAtAnyPace(const LevelSource& source) {
  return Disprove(source).or_else([&] { return Disprove(source, kLeisureSeconds); });
}

bool RealBoard::WinsAtRandom(const VarUrizlevelData& level, Random& dice) {
  Load(level);
  for (int taps = 0; taps < kRandomTapLimit && !IsOver(); ++taps) {
    const std::vector<int> boxes = BoxesThatRelease(level);
    if (boxes.empty()) break;
    _player.Tap(boxes[dice.Range(0, static_cast<int>(boxes.size()))]);
    _player.WaitUntilSettled();
  }
  return Board().IsWinGoalMet();
}

void RealBoard::Photograph(const VarUrizlevelData& level, const std::filesystem::path& file) {
  Load(level);
  _driver.RunFor(kBannerSeconds);
  _driver.SaveScreenshot(file);
}

}  // namespace zv::author
