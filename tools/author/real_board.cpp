#include "author/real_board.h"

#include <iostream>
#include <set>

#include "author/board_model.h"
#include "author/careful_player.h"
#include "author/planning_player.h"
#include "author/strong_player.h"
#include "board/builder/level_builder.h"
#include "board/elements/color_holder/custom_color_holder.h"
#include "campaign/level/campaign_service.h"
#include "play/containers/box_controller.h"
#include "play/containers/container_like.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"
#include "playerdata/services/player_service.h"
#include "ui/scene/navigation_helper.h"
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

int PlacesOf(const ZizoVazaItemController& item) { return item.IsLongItem() ? 2 : 1; }

int RoadRoom() {
  const ZizoVazaPathController& path = *Board().PathCtrl();
  return std::max(0, path.Capacity() - path.OccupiedCount());
}

/// The animals that a tap would let out now: a leading run as far as the road has room, and a roped group whole or not
/// at all.
ItemList Leavers(const IContainerLike& container, int room) {
  const auto* box = dynamic_cast<const ZizoVazaBoxController*>(&container);
  ItemList items = box ? box->PeekReleasable(container.CountReleasable()) : container.Items();
  ItemList leavers;
  for (const ItemRef& item : items) {
    room -= PlacesOf(*item);
    if (room < 0) return item->ConnectedGroupId() > 0 ? ItemList{} : leavers;
    leavers.push_back(item);
  }
  return leavers;
}

/// A pen as the leavers of a tap find it.
struct Plan {
  const ZizoVazaBoxController* box = nullptr;
  int freePlaces = 0;
  /// At the gate, or its own colour; `None` when it is empty.
  ItemColor color = ItemColor::None;
  bool isCovered = false;
  bool isSorted = true;
  bool isEmptyPen = false;
};

/// The pen as it would be without the leavers.
Plan PlanOf(const ZizoVazaBoxController& box, const ItemList& leavers = {}) {
  Plan plan{.box = &box, .freePlaces = box.MaxSlots()};
  const ZizoVazaItemController* peak = nullptr;
  for (const ItemRef& item : box.Items()) {
    if (std::ranges::find(leavers, item) != leavers.end()) continue;
    plan.freePlaces -= PlacesOf(*item);
    if (!peak || item->AssignedSlotIdx() > peak->AssignedSlotIdx()) peak = item.Get();
  }
  if (peak) {
    plan.color = peak->Color();
    plan.isCovered = peak->IsCovered();
    for (const ItemRef& item : box.Items()) {
      if (std::ranges::find(leavers, item) != leavers.end()) continue;
      plan.isSorted = plan.isSorted && item->Color() == plan.color && item->IsCovered() == plan.isCovered;
    }
  }
  if (box.IsCustomColorBox()) plan.color = box.CustomColorHolderRef()->LockedColor();
  plan.isEmptyPen = !peak && !box.IsCustomColorBox();
  return plan;
}

/// What the router would do with the leavers, in its order of preference: a pen of their own colour, one that holds
/// only their kind, then an empty or mixed one with their kind at the gate; their own box only when no other will do.
/// Distances are not looked at.
TapView LookAt(int index, const IContainerLike& container, int records) {
  const ItemList leavers = Leavers(container, RoadRoom());
  const auto* source = dynamic_cast<const ZizoVazaBoxController*>(&container);
  std::vector<Plan> plans;
  std::set<ItemColor> ownColors;
  for (const auto& box : Board().Boxes()) {
    if (!box || box->IsComplete() || box->IsLocked()) continue;
    if (box->IsCustomColorBox()) ownColors.insert(box->CustomColorHolderRef()->LockedColor());
    if (box.Get() != source) plans.push_back(PlanOf(*box));
  }
  if (source && !source->IsComplete()) plans.push_back(PlanOf(*source, leavers));

  constexpr int kNone = 3;
  constexpr int kSourceRanks = kNone;
  const auto rankOf = [&](const Plan& plan, const ZizoVazaItemController& item) {
    if (plan.freePlaces < PlacesOf(item) || plan.box->IsExpandableHolder() != item.RoutesAsExpandable())
      return 2 * kNone;
    const int last = plan.box == source ? kSourceRanks : 0;
    if (plan.box->IsCustomColorBox()) return !item.IsCovered() && item.Color() == plan.color ? last : 2 * kNone;
    if (!item.IsCovered() && ownColors.contains(item.Color())) return 2 * kNone;
    if (plan.color == ItemColor::None) return last + 2;
    if (plan.color != item.Color() || plan.isCovered != item.IsCovered()) return 2 * kNone;
    return last + (plan.isSorted ? 1 : 2);
  };

  const auto recordOf = [&](const ZizoVazaBoxController* box) {
    for (int record = 0; record < records; ++record) {
      if (Board().ContainerOfRecord(record) == box) return record;
    }
    return -1;
  };
  TapView view{.box = index};
  const bool isEmptied = std::ssize(leavers) == container.ItemCount();
  bool isMoveOnly = true;
  for (const ItemRef& item : leavers) {
    view.load += PlacesOf(*item);
    const auto best = std::ranges::min_element(plans, {}, [&](const Plan& plan) { return rankOf(plan, *item); });
    if (best == plans.end() || rankOf(*best, *item) == 2 * kNone) continue;
    view.housed += PlacesOf(*item);
    isMoveOnly = isMoveOnly && (best->box == source || (isEmptied && best->isEmptyPen));
    if (view.destination < 0) view.destination = recordOf(best->box);
    best->freePlaces -= PlacesOf(*item);
    best->isSorted =
        best->isSorted && (best->color == ItemColor::None || best->color == item->Color()) && !item->IsCovered();
    best->color = item->Color();
    best->isCovered = item->IsCovered();
    view.completes = view.completes || (best->isSorted && best->freePlaces == 0);
  }
  view.onlyMoves = isMoveOnly && view.housed == view.load;
  return view;
}

/// Equal for boards that hold the same animals in the same places.
std::uint64_t Signature() {
  constexpr std::uint64_t kPrime = 1'099'511'628'211;
  std::uint64_t signature = static_cast<std::uint64_t>(Board().PathCtrl()->OccupiedCount());
  for (const IContainerLike* container : Board().AllContainers()) {
    signature = signature * kPrime + 1;
    for (const ItemRef& item : container->Items()) {
      signature = signature * kPrime + static_cast<std::uint64_t>(item->AssignedSlotIdx()) * 64 +
                  static_cast<std::uint64_t>(item->Color()) * 2 + (item->IsCovered() ? 1 : 0);
    }
  }
  return signature;
}

/// How far the model has parted from the board: the places on the road that differ, and for each box whether it is
/// finished, and else the animals in it that differ by number or by colour.
int Distance(const BoardModel& model) {
  int distance = std::abs(model.RoadRoom() - RoadRoom());
  for (int index = 0; index < model.BoxCount(); ++index) {
    const IContainerLike* box = Board().ContainerOfRecord(index);
    if (!box) continue;
    if (box->IsComplete() != model.IsFinished(index)) {
      ++distance;
      continue;
    }
    if (box->IsComplete()) continue;
    distance += std::abs(box->ItemCount() - model.AnimalsIn(index));
    std::vector<ItemColor> colors;
    for (const ItemRef& item : box->Items()) {
      if (!item->IsCovered()) colors.push_back(item->Color());
    }
    std::ranges::sort(colors);
    std::vector<ItemColor> apart;
    std::ranges::set_symmetric_difference(colors, model.ColorsIn(index), std::back_inserter(apart));
    distance += static_cast<int>(apart.size());
  }
  return distance;
}

/// Follows a tap on the model. Where the waiting animals were at that moment is a matter of timing, which the model
/// only guesses; when its guess has parted from the board, it tries others until one shows the board as it is, or
/// keeps the nearest.
void FollowTap(BoardModel& model, int box, Random& dice) {
  constexpr int kGuesses = 64;
  const BoardModel before = model;
  model.Tap(box, dice);
  int distance = Distance(model);
  for (int guess = 0; guess < kGuesses && distance > 0; ++guess) {
    BoardModel other = before;
    other.Tap(box, dice);
    if (const int otherDistance = Distance(other); otherDistance < distance) {
      model = other;
      distance = otherDistance;
    }
  }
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
  if (!Board().IsWinGoalMet()) return "the last move leaves animals unsorted";
  AwaitWinReport();
  return std::nullopt;
}

void RealBoard::AwaitWinReport() {
  const auto isWon = [] { return Campaign().CurrentState() == GameState::Win; };
  if (!_driver.RunUntil(isWon, kReportSeconds)) throw DriveError("a sorted board is not reported as a win");
  // The win's popups have to open before they can be closed.
  _driver.RunFor(kReportSeconds);
}

std::optional<std::string> RealBoard::DisproveAtAnyPace(const LevelSource& source) {
  return Disprove(source).or_else([&] { return Disprove(source, kLeisureSeconds); });
}

RealBoard::Outcome RealBoard::Play(const VarUrizlevelData& level, Player player, Random& dice) {
  Load(level);
  CarefulMemory memory;
  // The planning player thinks on the model, which follows its taps and the board.
  BoardModel thought(level);
  PlanningMemory plans;
  StrongMemory strong(dice.Next());
  for (int taps = 0; taps < kTapLimit && !IsOver(); ++taps) {
    const std::vector<int> boxes = BoxesThatRelease(level);
    const auto chooseCarefully = [&] {
      std::vector<TapView> views;
      views.reserve(boxes.size());
      for (const int box : boxes) {
        views.push_back(LookAt(box, *Board().ContainerOfRecord(box), static_cast<int>(level.boxes.size())));
      }
      const int pick = ChooseCarefully(views, RoadRoom(), Signature(), memory, dice);
      return pick < 0 ? -1 : views[pick].box;
    };
    // The strong player cannot time its tap here: it taps when it has thought, and its fillings follow the board.
    TimedTap timed;
    if (player == Player::Strong) timed = ChooseStrongly(thought, strong, dice);
    int choice = player == Player::Planning ? ChooseByPlanning(thought, plans, dice) : timed.box;
    if (player == Player::Random) {
      choice = boxes.empty() ? -1 : boxes[dice.Range(0, static_cast<int>(boxes.size()))];
    } else if (std::ranges::count(boxes, choice) == 0) {
      choice = chooseCarefully();
    }
    if (choice < 0) break;
    // A person does not tap the moment the board comes to rest, and the waiting animals go on round meanwhile.
    _driver.RunFor(dice.Range(0.0f, kLeisureSeconds));
    _player.Tap(choice);
    _player.WaitUntilSettled();
    if (player == Player::Planning || player == Player::Strong) FollowTap(thought, choice, dice);
    if (player == Player::Strong) FollowStrongTap(strong, {choice, timed.box == choice ? timed.moment : 0});
  }
  if (Board().IsWinGoalMet()) {
    AwaitWinReport();
    return Outcome::Won;
  }
  return Board().PathCtrl()->IsPaused() ? Outcome::Lost : Outcome::Stranded;
}

void RealBoard::Photograph(const VarUrizlevelData& level, const std::filesystem::path& file) {
  Load(level);
  _driver.RunFor(kBannerSeconds);
  _driver.SaveScreenshot(file);
}

}  // namespace zv::author
