/*
 * Plays random boards with random taps, boosters and frame lengths, and checks rules that must
 * hold whatever happens. An attempt builds a level, then repeats act, step and check until its
 * frames run out, play ends or a check fails. CheckPlaces looks at one moment: where the items are
 * and how full the path is. CheckProgress compares with earlier frames through the counters, the
 * set and the map. All choices come from one seeded generator.
 */
#include <map>
#include <set>

#include "campaign/boosters/booster_handler.h"
#include "core/messenger/world_messenger.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "play/containers/garage_controller.h"
#include "play/manager/win_rush_state.h"
#include "support/board_test.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

using Kind = ItemElementKind;

constexpr int kLevelWithWinRush = 4;
constexpr int kAttempts = 6;
constexpr int kFramesPerAttempt = 1200;
/// Of a moving board. A car may have to wait for many others.
constexpr int kLongestTripFrames = 900;

/// `colors` of eight each, dealt in pairs. A box that started full of one colour would never be tested for completion.
std::vector<BoxData> DealPens(Random& dice, std::string_view colors) {
  // Each colour gives four pairs, so two colours make two pens of eight and three make three. At
  // least two are needed: with one, each deal would be refused and the recursion would not end.
  std::vector<char> pairs;
  for (const char color : colors) pairs.insert(pairs.end(), 4, color);
  dice.Shuffle(pairs);
  std::vector<BoxData> pens;
  for (std::size_t first = 0; first < pairs.size(); first += 4) {
    std::string items;
    for (const char color : std::span(pairs).subspan(first, 4)) items.append(2, color);
    if (items.find_first_not_of(items[0]) == std::string::npos) return DealPens(dice, colors);
    pens.push_back(Pen(items));
  }
  return pens;
}

VarUrizlevelData RandomLevel(Random& dice) {
  std::vector<BoxData> boxes = DealPens(dice, dice.Value() < 0.5f ? "RB" : "RBG");
  // Boxes that need each other are added together or not at all: the barn and the ice bring four O
  // each, which makes eight.
  const auto maybe = [&](std::vector<BoxData> more) {
    if (dice.Value() < 0.35f) boxes.insert(boxes.end(), more.begin(), more.end());
  };
  // The first two entries are still dealt pens here, because the shuffle comes last.
  if (dice.Value() < 0.5f) boxes[0] = With(boxes[0], Kind::Mystery, {0, 1, 2, 3});
  if (dice.Value() < 0.3f) {
    boxes[1] = With(boxes[1], Kind::Connected, {4, 5, 6, 7});
    for (ItemSlotData& slot : boxes[1].itemSlots) slot.connectedGroupId = 1;
  }
  BoxData towels = With(Pen("WWWWWWWW"), Kind::Covered, {0, 1, 2, 3, 4, 5, 6, 7});
  for (ItemSlotData& slot : towels.itemSlots) slot.coverColor = ItemColor::Purple;
  BoxData ice = With(Pen("OOOO"), Kind::Frozen, {0, 1});
  for (ItemSlotData& slot : ice.itemSlots) slot.frozenDurability = 1;

  maybe({Pen("yyyycccc"), Pen("CCCCyyyy")});
  maybe({Barn("OOOO"), ice});
  maybe({Barn("********")});
  maybe({Pond("PP", 4), Pond("PP", 4)});
  maybe({towels});
  maybe({Locked(Pen(), BoxHolderType::Passage, 1)});
  maybe({Pen()});
  boxes.push_back(ExtraPen());
  dice.Shuffle(boxes);

  VarUrizlevelData level = Farm(std::move(boxes), dice.Range(3, 9));
  level.id = kLevelWithWinRush;
  if (dice.Value() < 0.3f) {
    level.pathType = PathType::Tunnel;
    std::ranges::reverse(level.pathWaypoints);
  }
  return level;
}

int WeightOf(const ItemRef& item) { return item->IsLongItem() ? 2 : 1; }

class BoardSoak : public BoardTest, public testing::WithParamInterface<int>, public Tracked {
 protected:
  void SetUp() override {
    options.seed = GetParam();
    BootToLobby();
    Log::OnLine().Connect(this, [this](const LogLine& line) { _jams += line.text.contains("GAME OVER"); });
    WorldMessenger::Sub<BlockUIMessage>(this, [this](const BlockUIMessage& block) { _wins += block.IsBlock; });
    WorldMessenger::Sub<StateChangeMessage>(
        this, [this](const StateChangeMessage& change) { _losses += change.NewState == GameState::Lose; });
  }

  void PlayOneAttempt() {
    Play(RandomLevel(_dice));
    // Cleared after Play, so what the start of a board sends does not count. The set and the map
    // hold pointers from the previous board and must be emptied too.
    _wins = _jams = _losses = 0;
    _complete.clear();
    _framesUnderWay.clear();
    _animals = CountAnimals();
    // A full attempt has about 180 acts, 0.15 of 1200 frames, so some 4 or 36 of them are
    // boosters.
    _boosterShare = _dice.Value() < 0.5f ? 0.02f : 0.2f;
    // Some attempts stop early, so the next Play may have to replace a board that is still in
    // motion.
    const int frames = _dice.Value() < 0.3f ? _dice.Range(1, kFramesPerAttempt) : kFramesPerAttempt;
    for (int frame = 0; frame < frames && !HasFailure(); ++frame) {
      if (Campaign().CurrentState() == GameState::Lose) Revive();
      if (!Campaign().IsPlaying()) break;
      if (_dice.Value() < 0.15f) Act();
      Engine::Get().Step(_dice.Range(0.001f, 0.1f));
      CheckPlaces();
      CheckProgress();
    }
  }

  void Revive() {
    UIService::CloseActivity(ActivityType::activity_time_up, false).Forget();
    Campaign().Revive(_dice.Value() < 0.5f ? ReviveType::AddCapacity : ReviveType::SpawnExtraHolder);
  }

  void Act() {
    if (_dice.Value() >= _boosterShare) {
      // The touch goes straight to a container, past the input manager. The cast throws if a
      // container is no touch target.
      const std::vector<IContainerLike*> containers = Board().AllContainers();
      dynamic_cast<ITouchTarget&>(*containers[_dice.Range(0, static_cast<int>(containers.size()))])
          .OnTouchDown(Vec2(0), TouchContext::Normal);
    } else if (!ZizoVazaWinRushState::IsActive && !ZizoVazaGamePlayManager::IsBoosterActive) {
      UseBooster();
    }
  }

  void UseBooster() {
    // Half of the rolls undo, 0.3 shuffle, 0.05 add capacity and 0.15 use the magnet. An undo,
    // shuffle or magnet whose conditions are not met is skipped.
    const float roll = _dice.Value();
    if (roll < 0.5f) {
      if (!BoosterHandler::IsUndoBlocked && ZizoVazaGamePlayManager::CheckUndoSlotAvailable()) Undo();
    } else if (roll < 0.8f) {
      ZizoVazaBoxController& box = *Board().Boxes()[_dice.Range(0, static_cast<int>(Board().Boxes().size()))];
      if (box.CanShuffle() && !box.IsComplete() && !box.HasItemEntering()) box.Shuffle();
    } else if (roll < 0.85f) {
      Manager().AddCapacity(2);
    } else if (ZizoVazaGamePlayManager::CheckRemoveItemBoosterAvailable()) {
      Magnet();
      // The magnet may take animals away in fours only. The new count is what CheckPlaces compares
      // with from now on.
      EXPECT_EQ((_animals - CountAnimals()) % 4, 0);
      _animals = CountAnimals();
    }
  }

  /// Glass aside, which shatters.
  static int CountAnimals() {
    int count = 0;
    for (const ItemRef& item : Board().ActiveItems()) count += item->IsClearable() ? 0 : WeightOf(item);
    return count;
  }

  static bool IsLeaving(const ItemRef& item) { return !item->IsOnPath() && Path().IsInFlightOut(*item); }

  // Adds up the places that claim the item. A result of 0 means a lost item, 2 one that is held
  // twice. The backlog is counted apart, as a garage's Items() covers just its door.
  static std::ptrdiff_t CountPlaces(const ItemRef& item) {
    std::ptrdiff_t places = std::ranges::count(Path().Items(), item) + IsLeaving(item);
    places += item->State() == ItemState::Entering;
    for (const IContainerLike* container : Board().AllContainers()) {
      places += std::ranges::count(container->Items(), item);
    }
    for (const auto& garage : Board().Garages()) places += std::ranges::count(garage->Storage().Backlog(), item);
    return places;
  }

  void CheckPlaces() const {
    int occupied = 0;
    for (const ItemRef& item : Board().ActiveItems()) {
      const Node& node = item->GetNode();
      ASSERT_EQ(CountPlaces(item), 1) << node.Name() << " " << NameOf(item->State());
      ASSERT_TRUE(node.IsActiveInHierarchy()) << node.Name();
      // One sum is enough, since a NaN or an infinity in any term keeps the total from being
      // finite.
      ASSERT_TRUE(std::isfinite(node.Position().x + node.Position().y + node.Rotation() + node.LocalScale().x));
      // An item takes up room on the path from the moment it sets off, and a long one takes two
      // places.
      if (item->IsOnPath() || IsLeaving(item)) occupied += WeightOf(item);
    }
    for (const auto& box : Board().Boxes()) {
      for (const ItemRef& item : box->Items()) {
        ASSERT_EQ(box->GetReservation(item->AssignedSlotIdx()), item.Get()) << item->GetNode().Name();
      }
    }
    ASSERT_EQ(CountAnimals(), _animals);
    ASSERT_EQ(Path().OccupiedCount(), occupied);
    ASSERT_LE(occupied, Path().Capacity());
  }

  void CheckProgress() {
    // Boxes found complete in earlier frames are tested before new ones are added, so one that
    // falls back is caught.
    for (const ZizoVazaBoxController* box : _complete) ASSERT_TRUE(box->IsComplete());
    for (const auto& box : Board().Boxes()) {
      if (box->IsComplete()) _complete.insert(box.Get());
    }
    for (const ItemRef& item : Board().ActiveItems()) {
      int& frames = _framesUnderWay[item.Get()];
      // Measures one unbroken trip out or in. Frames with the path paused are left out, and any
      // other state starts the count from zero.
      frames = IsLeaving(item) || item->State() == ItemState::Entering ? frames + !Path().IsPaused() : 0;
      ASSERT_LT(frames, kLongestTripFrames) << item->GetNode().Name() << " " << NameOf(item->State());
    }
    ASSERT_LE(_wins, 1);
    // Each loss must have had its line in the log.
    ASSERT_LE(_losses, _jams);
  }

  /// A board on which taps are refused must end by itself.
  void CheckRushEnds() {
    // An attempt may run out of frames in the middle of a rush, which is then given more time to
    // bring its single win.
    if (!ZizoVazaWinRushState::IsActive) return;
    EXPECT_TRUE(GetDriver().RunUntil([this] { return _wins == 1; }, 60)) << Drive("board");
  }

 private:
  // Shared by all attempts of a seed, so an attempt depends on those before it and on the order of
  // the calls.
  Random _dice{static_cast<std::uint64_t>(GetParam())};
  /// Of the player's acts; the rest are taps.
  float _boosterShare = 0;
  int _wins = 0;
  int _jams = 0;
  int _losses = 0;
  int _animals = 0;
  std::set<const ZizoVazaBoxController*> _complete;
  std::map<const ZizoVazaItemController*, int> _framesUnderWay;
};

TEST_P(BoardSoak, RandomPlayKeepsTheBoardSound) {
  // A failed ASSERT leaves just the helper it stands in, so the loops have to ask HasFailure() in
  // order to stop.
  for (int attempt = 0; attempt < kAttempts && !HasFailure(); ++attempt) {
    SCOPED_TRACE(attempt);
    PlayOneAttempt();
    CheckRushEnds();
  }
}

// Range leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, BoardSoak, testing::Range(1, 7));

}  // namespace
}  // namespace zv
