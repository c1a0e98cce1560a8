#include "author/level_maker.h"

#include <cmath>
#include <map>

#include <fmt/ranges.h>

#include "author/board_geometry.h"
#include "author/campaign_plan.h"
#include "author/model_players.h"
#include "author/real_board.h"
#include "author/stocker.h"

namespace zv::author {
namespace {

constexpr int kDealsPerDraft = 60;
constexpr int kDealsPerPeakDraft = 15;
constexpr int kSolutionTries = 2;
constexpr int kMostPlaces = 24;
constexpr int kQuickGames = 40;
constexpr int kCarefulGames = 300;
/// What `measure` plays of the strong player, on whom the peaks are calibrated.
constexpr int kStrongGames = 300;
/// No game of the calibrating player may be lost within so many taps.
constexpr int kEarlyTaps = 3;
/// The player on whom a hard or extreme level is calibrated.
constexpr Player kPeakPlayer = Player::Strong;
/// A board that is neither won nor lost offers no revive, so it has to be rare.
constexpr float kMostStranded = 0.04f;
/// For the careful player, whose games are shorter and steadier.
constexpr float kMostCarefulStranded = 0.02f;
/// No level is beyond a player who taps at random, a little over the floor of 2 % for the noise of the count.
constexpr float kLeastRandomWins = 0.025f;
/// How far under that a hardened peak's quick counts may go: `measure`'s count holds it to 2 %.
constexpr float kRandomSlack = 0.005f;
/// The smallest roads that the calibrations try.
constexpr int kLeastRandomCapacity = 10;
constexpr int kLeastCarefulCapacity = 4;

/// Why a deal is thrown away.
using Flaw = std::optional<std::string>;

/// The old calibration, which the first levels keep: the fewest places with which the random player wins often enough.
/// The number is even: animals mostly leave in pairs, so an odd road would hardly ever fill, and leave the player
/// stranded in place of a loss.
Flaw TuneOnRandomPlayer(VarUrizlevelData& level, const LevelDesign& design, Random& dice) {
  const WinRate wanted = design.winRate;
  const int most = std::min(kMostPlaces, LongestQueue(level) / 2 * 2);
  const auto playWith = [&](int capacity, int games) {
    level.pathCapacity = capacity;
    return PlayOnModel(level, Player::Random, games, dice);
  };
  const auto isPromising = [&](int capacity) { return playWith(capacity, kQuickGames).won >= wanted.low; };
  if (!isPromising(most)) return "too hard";

  for (int capacity = design.leastCapacity > 0 ? design.leastCapacity : kLeastRandomCapacity; capacity <= most;
       capacity += 2) {
    if (!isPromising(capacity)) continue;
    const Outcomes play = playWith(capacity, kCarefulGames);
    if (play.stranded > kMostStranded) return "strands the player";
    if (play.won > wanted.high) return "too easy";
    if (play.won >= wanted.low) return std::nullopt;
  }
  return "too hard";
}

/// A last count with the games that `measure` plays, on the same dice and apart from the deal's, so that it changes no
/// deal that passes: the bands are a little inside the aims, and a deal on their edge may still fall outside.
Flaw MissesTheAim(const VarUrizlevelData& level, DifficultyType difficulty, Player player) {
  constexpr int kGames = 1000;
  constexpr float kSlack = 0.005f;
  static const std::map<DifficultyType, WinRate> kAims{{DifficultyType::normal, {0.85f, 1}},
                                                       {DifficultyType::hard, {0.35f, 0.6f}},
                                                       {DifficultyType::extreme, {0.1f, 0.3f}}};
  // The strong player's games are dear: 300 of them put its rate within 5 points either way.
  std::vector<GameRecord> games;
  const auto play = [&](Player who) {
    Random dice(static_cast<std::uint64_t>(level.id));
    return PlayOnModel(level, who, who == Player::Strong ? kStrongGames : kGames, dice,
                       who == player ? &games : nullptr);
  };
  const WinRate aim = kAims.at(difficulty);
  const Outcomes calibrated = play(player);
  // A loss so early that no thought could have helped is no fair loss.
  const auto isEarlyLoss = [](const GameRecord& game) { return game.lost && game.taps <= kEarlyTaps; };
  if (std::ranges::any_of(games, isEarlyLoss)) return "lost within the first taps";
  // No count falls past a top of all games.
  const bool tooOften = aim.high < 1 && calibrated.won > aim.high - kSlack;
  if (calibrated.won < aim.low + kSlack || tooOften) return "misses the aim";
  if (calibrated.stranded > kMostCarefulStranded - kSlack) return "strands the player who looks ahead";
  if (player != Player::Careful) {
    const Outcomes careful = play(Player::Careful);
    // Thinking further ahead never costs a person wins: a deal on which it does has found a blind spot of the
    // player who looks ahead.
    if (careful.won > calibrated.won) return "misjudged by the player who looks ahead";
    if (careful.stranded > kMostCarefulStranded) return "strands the careful player";
  }
  // Nor may a normal level turn hard for one who plans.
  if (player != Player::Planning && difficulty == DifficultyType::normal &&
      play(Player::Planning).won < aim.low + kSlack) {
    return "hard for the planner";
  }
  if (play(Player::Random).won < kLeastRandomWins - kSlack) return "beyond chance";
  return std::nullopt;
}

/// The fewest even places from `least` on with which a random player wins now and then, on dice of its own so that the
/// deal's stay as they were; past `most` when there are none. Its games are cheap, and fewer places are never fair.
int LeastFairCapacity(VarUrizlevelData& level, int least, int most, float wins = kLeastRandomWins) {
  constexpr int kGames = 400;
  for (int capacity = least; capacity <= most; capacity += 2) {
    level.pathCapacity = capacity;
    Random dice(static_cast<std::uint64_t>(level.id) * 100 + capacity);
    if (PlayOnModel(level, Player::Random, kGames, dice).won >= wins) return capacity;
  }
  return most + 2;
}

/// Whether the random player's games show the level within chance's reach: won at least `floor` of the time, seldom
/// stranded.
bool WithinChance(const Outcomes& random, float floor) {
  return random.stranded <= kMostStranded && random.won >= floor;
}

/// The fewest places, even as above, with which the player that the design names (careful or planning) wins as often
/// as planned, while a random player still wins now and then and, on a hard or extreme level, also loses with the road
/// full; and no way of playing the first taps ends in a trap.
Flaw TuneOnLookingPlayer(VarUrizlevelData& level, const LevelDesign& design, Random& dice) {
  constexpr float kQuickSlack = 0.1f;
  const WinRate wanted = design.winRate;
  const Player player = design.calibration;
  const int most = std::min(kMostPlaces, LongestQueue(level) / 2 * 2);
  const auto playWith = [&](int capacity, Player who, int games) {
    level.pathCapacity = capacity;
    return PlayOnModel(level, who, games, dice);
  };
  const auto quickWins = [&](int capacity) { return playWith(capacity, player, kQuickGames).won; };
  if (quickWins(most) < wanted.low - kQuickSlack) return "too hard";

  int least = std::max(kLeastCarefulCapacity, design.leastCapacity);
  // The games of a player who looks ahead are dear: it starts where chance alone wins now and then.
  if (player != Player::Careful) least = LeastFairCapacity(level, least, most);
  for (int capacity = least; capacity <= most; capacity += 2) {
    const float quick = quickWins(capacity);
    if (quick < wanted.low - kQuickSlack) continue;
    // Far past the band already: a longer count would not bring it back.
    if (quick > wanted.high + 2 * kQuickSlack) return "too easy";
    const Outcomes looking = playWith(capacity, player, kCarefulGames);
    if (looking.won > wanted.high) return "too easy";
    // A roomier road may strand less.
    if (looking.won < wanted.low || looking.stranded > kMostCarefulStranded) continue;
    const Outcomes random = playWith(capacity, Player::Random, kCarefulGames);
    if (!WithinChance(random, kLeastRandomWins)) continue;
    if (design.difficulty != DifficultyType::normal && random.Lost() <= 0) return "cannot be lost";
    level.pathCapacity = capacity;
    if (HasEarlyDeadEnd(level)) continue;
    return MissesTheAim(level, design.difficulty, player);
  }
  return "too hard or stranding";
}

Flaw TuneCapacity(VarUrizlevelData& level, const LevelDesign& design, Random& dice) {
  return design.calibration == Player::Random ? TuneOnRandomPlayer(level, design, dice)
                                              : TuneOnLookingPlayer(level, design, dice);
}

// Hardening a peak in its file.

/// A row of two animals behind a plain pen's leading row, which a shroud may hide.
struct Row {
  std::size_t box = 0;
  std::size_t first = 0;
};

/// An animal of no kind but its colour, shrouded or not.
bool IsBare(const ItemSlotData& slot) {
  const bool onlyShrouded = slot.elementKinds.empty() ||
                            (slot.elementKinds.size() == 1 && slot.elementKinds.front() == ItemElementKind::Mystery);
  return onlyShrouded && !slot.IsEmpty() && slot.color != ItemColor::Glass && !slot.HasLegacyElementData();
}

bool IsPen(const BoxData& box) {
  return box.holderType == BoxHolderType::Default && box.slotCount == kPenSlots &&
         std::ssize(box.itemSlots) == kPenSlots;
}

bool IsPlainPen(const BoxData& box) { return IsPen(box) && IsOpenPen(box); }

BoxData& BoxAt(VarUrizlevelData& level, std::size_t index) { return *level.boxes.at(index); }

/// The rows of two bare animals in the boxes that `isPen` takes, box by box from the back; the leading rows too
/// `withLeadingRows`.
std::vector<Row> BareRows(const VarUrizlevelData& level, bool (*isPen)(const BoxData&), bool withLeadingRows) {
  const std::size_t gate = withLeadingRows ? 0 : kRow;
  std::vector<Row> rows;
  for (std::size_t index = 0; index < level.boxes.size(); ++index) {
    const auto& box = level.boxes[index];
    if (!box || !isPen(*box)) continue;
    for (std::size_t first = 0; first + gate < box->itemSlots.size(); first += kRow) {
      if (IsBare(box->itemSlots[first]) && IsBare(box->itemSlots[first + 1])) rows.push_back({index, first});
    }
  }
  return rows;
}

/// Every row that a shroud may hide, in an order of the level's own: in plain pens and in locked ones alike.
std::vector<Row> ShroudableRows(const VarUrizlevelData& level) {
  std::vector<Row> rows = BareRows(level, IsPen, false);
  Random(static_cast<std::uint64_t>(level.id) * 7 + 3).Shuffle(rows);
  return rows;
}

/// Shrouds the first `count` rows and unveils the others.
void Shroud(VarUrizlevelData& level, std::span<const Row> rows, std::size_t count) {
  for (std::size_t index = 0; index < rows.size(); ++index) {
    for (std::size_t slot = rows[index].first; slot < rows[index].first + kRow; ++slot) {
      ItemSlotData& animal = BoxAt(level, rows[index].box).itemSlots[slot];
      animal.elementKinds =
          index < count ? NullableList<ItemElementKind>({ItemElementKind::Mystery}) : NullableList<ItemElementKind>();
    }
  }
}

/// Two bare animals of different colours in different plain pens change places, so that more rows are split; false
/// when the dice find no such pair.
bool SwapAnimals(VarUrizlevelData& level, Random& dice) {
  std::vector<std::pair<std::size_t, std::size_t>> animals;
  for (std::size_t index = 0; index < level.boxes.size(); ++index) {
    const auto& box = level.boxes[index];
    if (!box || !IsPlainPen(*box)) continue;
    for (std::size_t slot = 0; slot < box->itemSlots.size(); ++slot) {
      if (IsBare(box->itemSlots[slot])) animals.emplace_back(index, slot);
    }
  }
  constexpr int kTries = 50;
  for (int attempt = 0; attempt < kTries && animals.size() > 1; ++attempt) {
    const auto [boxA, slotA] = animals[static_cast<std::size_t>(dice.Range(0, static_cast<int>(animals.size())))];
    const auto [boxB, slotB] = animals[static_cast<std::size_t>(dice.Range(0, static_cast<int>(animals.size())))];
    ItemSlotData& a = BoxAt(level, boxA).itemSlots[slotA];
    ItemSlotData& b = BoxAt(level, boxB).itemSlots[slotB];
    if (boxA == boxB || a.color == b.color) continue;
    std::swap(a.color, b.color);
    if (!IsOneColor(BoxAt(level, boxA).itemSlots) && !IsOneColor(BoxAt(level, boxB).itemSlots)) return true;
    std::swap(a.color, b.color);
  }
  return false;
}

/// A plain pen that holds no animal, and so takes any.
bool IsEmptyPen(const BoxData& box) {
  return IsOpenPen(box) && box.slotCount == kPenSlots &&
         std::ranges::all_of(box.itemSlots, [](const ItemSlotData& slot) { return slot.IsEmpty(); });
}

/// A row of bare animals in a full plain pen other than `except`, drawn at random; nothing when there is none.
std::optional<Row> AnyBareRow(VarUrizlevelData& level, std::size_t except, Random& dice) {
  std::vector<Row> rows = BareRows(level, IsPlainPen, true);
  std::erase_if(rows, [except](const Row& row) { return row.box == except; });
  if (rows.empty()) return std::nullopt;
  return rows[static_cast<std::size_t>(dice.Range(0, static_cast<int>(rows.size())))];
}

/// The free room of pens that are partly full gathers in one of them: rows of bare animals move from the gate of the
/// emptiest to the gates of the others until at most one is partly full. An empty pen takes any animal, where a pen
/// with room behind an animal takes only its kind, so chance alone wins on a shorter road.
void GatherRoom(VarUrizlevelData& level) {
  const auto animals = [&](std::size_t index) { return std::ssize(BoxAt(level, index).itemSlots); };
  while (true) {
    std::vector<std::size_t> partial;
    for (std::size_t index = 0; index < level.boxes.size(); ++index) {
      const auto& box = level.boxes[index];
      if (!box || !IsOpenPen(*box) || box->slotCount != kPenSlots) continue;
      const auto& slots = box->itemSlots;
      const bool isFull = std::ssize(slots) >= kPenSlots;
      if (!slots.empty() && !isFull && std::ranges::none_of(slots, &ItemSlotData::IsEmpty) &&
          slots.size() % kRow == 0) {
        partial.push_back(index);
      }
    }
    if (partial.size() < 2) return;
    std::ranges::stable_sort(partial, std::less{}, animals);
    auto& from = BoxAt(level, partial.front()).itemSlots;
    auto& to = BoxAt(level, partial.back()).itemSlots;
    const std::size_t gate = from.size() - kRow;
    if (!IsBare(from[gate]) || !IsBare(from[gate + 1])) return;
    // A pen may not start finished.
    if (std::ssize(to) + kRow == kPenSlots && IsOneColor(to) && from[gate].color == to.front().color &&
        from[gate + 1].color == to.front().color) {
      return;
    }
    to.push_back(from[gate]);
    to.push_back(from[gate + 1]);
    from.resize(gate);
  }
}

/// One of the empty pens, where more than `keep` are, takes a flock of a colour that the level does not have yet, and
/// two to four of its rows change places with rows of other plain pens. More colours on the same board leave more to
/// chance in what a shroud hides; with no empty pen left, animals wait on the road until a pen is dug out. False when
/// it cannot be done.
bool AddFlock(VarUrizlevelData& level, std::size_t keep, Random& dice) {
  std::vector<std::size_t> empty;
  for (std::size_t index = 0; index < level.boxes.size(); ++index) {
    if (level.boxes[index] && IsEmptyPen(*level.boxes[index])) empty.push_back(index);
  }
  const ItemColor color = UnusedColor(level);
  if (empty.size() <= keep || color == ItemColor::None) return false;
  const std::size_t pen = empty[static_cast<std::size_t>(dice.Range(0, static_cast<int>(empty.size())))];
  BoxAt(level, pen).itemSlots = NullableList<ItemSlotData>(std::vector<ItemSlotData>(kPenSlots, {.color = color}));
  for (int row = dice.Range(2, kPenSlots / kRow + 1) - 1; row >= 0; --row) {
    const auto other = AnyBareRow(level, pen, dice);
    if (!other) break;
    for (std::size_t slot = 0; slot < kRow; ++slot) {
      std::swap(BoxAt(level, pen).itemSlots[static_cast<std::size_t>(row) * kRow + slot],
                BoxAt(level, other->box).itemSlots[other->first + slot]);
    }
  }
  for (int attempt = 0; attempt < kPenSlots && IsOneColor(BoxAt(level, pen).itemSlots); ++attempt) {
    SwapAnimals(level, dice);
  }
  return !IsOneColor(BoxAt(level, pen).itemSlots);
}

/// The number of finished boxes that each counted lock and each row of ice waits for moves by one, or stays, at
/// random: as few as one and as many as the stocker ever asks.
void ShiftCounts(VarUrizlevelData& level, Random& dice) {
  const auto shift = [&](int& count) { count = std::clamp(count + dice.Range(-1, 2), 1, kHighestCount); };
  for (auto& box : level.boxes) {
    if (!box) continue;
    if (box->passageCount > 0) shift(box->passageCount);
    if (box->unlockRequiredCount > 0) shift(box->unlockRequiredCount);
    auto& slots = box->itemSlots;
    for (std::size_t first = 0; first + kRow <= slots.size(); first += kRow) {
      if (!slots[first].HasElement(ItemElementKind::Frozen)) continue;
      int count = slots[first].frozenDurability;
      shift(count);
      for (std::size_t slot = first; slot < first + kRow; ++slot) {
        if (slots[slot].HasElement(ItemElementKind::Frozen)) slots[slot].frozenDurability = count;
      }
    }
  }
}

/// The first level of the campaign that holds the feature: a hardened peak brings in nothing that its players have not
/// met alone before.
int FirstLevelWith(Feature feature) {
  for (int levelId = kFirstMadeLevel; levelId <= kLastLevel; ++levelId) {
    if (DesignOf(levelId).Has(feature)) return levelId;
  }
  return kLastLevel + 1;
}

/// The calibration of `TuneOnLookingPlayer` after the strong player's rate has been found near its band: the other
/// players' floors, a loss within reach of poor play, no early trap, and the count of `measure`.
Flaw CheckPeak(VarUrizlevelData& level, Random& dice) {
  const Outcomes random = PlayOnModel(level, Player::Random, kCarefulGames, dice);
  // The count of `measure` decides on the floor itself.
  if (!WithinChance(random, kLeastRandomWins - kRandomSlack)) return "beyond chance";
  if (random.Lost() <= 0) return "cannot be lost";
  if (HasEarlyDeadEnd(level)) return "an early trap";
  return MissesTheAim(level, level.difficulty, kPeakPlayer);
}

/// Each level, draft and deal has dice of its own. The drafts came in batches, and each batch draws from past all of
/// the earlier ones, so that every file keeps the dice it was dealt with.
std::uint64_t DealSeed(int levelId, int draft, int deal) {
  constexpr int kFirstDrafts = 20;
  constexpr int kSecondDrafts = 30;
  // Room for later drafts, so that the third batch may grow.
  constexpr int kThirdDrafts = 100;
  static_assert(kSecondDrafts <= kDraftsPerLevel && kDraftsPerLevel <= kThirdDrafts);
  constexpr auto kLevels = static_cast<std::uint64_t>(kLastLevel) + 1;
  constexpr std::uint64_t kSecondSeeds = kLevels * kFirstDrafts * kDealsPerDraft;
  constexpr std::uint64_t kThirdSeeds = kSecondSeeds + kLevels * kSecondDrafts * kDealsPerDraft;
  static_assert(kDealsPerPeakDraft <= kDealsPerDraft);
  const auto id = static_cast<std::uint64_t>(levelId);
  if (draft < kFirstDrafts) return (id * kFirstDrafts + draft) * kDealsPerDraft + deal;
  if (draft < kSecondDrafts) return kSecondSeeds + (id * kSecondDrafts + draft) * kDealsPerDraft + deal;
  return kThirdSeeds + (id * kThirdDrafts + draft) * kDealsPerDraft + deal;
}

Flaw FinishLayout(VarUrizlevelData& level, const LevelDesign& design) {
  FrameBoard(level);
  if (design.Has(Feature::SparePen) && !AddSparePen(level)) return "no room for the spare pen";
  return FindLayoutFault(level);
}

/// Says on the error stream why, when no deal will do.
std::optional<LevelSource> TryDraft(int levelId, int draft, RealBoard& board, int arrangements) {
  const LevelDesign design = DesignOf(levelId, draft);
  std::map<std::string, int> flaws;
  // A peak that fits is found soon or on a smaller board.
  const bool isPeak = design.difficulty != DifficultyType::normal && design.calibration != Player::Random;
  constexpr int kHardeningsPerDraft = 2;
  constexpr int kTrialsPerHardening = 200;
  int hardened = 0;
  for (int deal = 0; deal < (isPeak ? kDealsPerPeakDraft : kDealsPerDraft); ++deal) {
    Random dice(DealSeed(levelId, draft, deal));
    std::optional<VarUrizlevelData> level = StockLevel(design, dice);
    Flaw flaw = level ? TuneCapacity(*level, design, dice) : "no place for a feature";
    if (!flaw) flaw = FinishLayout(*level, design);
    if (auto source = flaw ? std::nullopt : RecordSolution(*level, board)) return source;
    ++flaws[flaw.value_or("not solved")];
    // A peak that its road alone cannot make hard enough is hardened as its file would be.
    if (isPeak && flaw && flaw->starts_with("too easy") && hardened < kHardeningsPerDraft &&
        !FinishLayout(*level, design)) {
      ++hardened;
      std::string why;
      if (auto source = HardenPeak(*level, board, why, {.trials = kTrialsPerHardening, .arrangements = arrangements}))
        return source;
      ++flaws["not hardened"];
    }
  }
  fmt::print(stderr, "level {}: no {} of {} boxes and {} flocks will do: {}\n", levelId, NameOf(design.shape),
             design.boxes, design.flocks, flaws);
  return std::nullopt;
}

}  // namespace

bool AddTowels(VarUrizlevelData& level, Random& dice) {
  const ItemColor towel = UnusedColor(level);
  if (towel == ItemColor::None) return false;
  std::vector<Row> rows = BareRows(level, IsPlainPen, true);
  std::erase_if(rows, [&](const Row& row) {
    const auto& slots = BoxAt(level, row.box).itemSlots;
    return slots[row.first].color != slots[row.first + 1].color;
  });
  dice.Shuffle(rows);
  std::map<std::size_t, int> covered;
  std::vector<Row> chosen;
  for (const Row& row : rows) {
    if (std::ssize(chosen) * kRow == kPenSlots) break;
    // A pen all under one towel would finish at once.
    if (covered[row.box] + 1 == kPenSlots / kRow) continue;
    ++covered[row.box];
    chosen.push_back(row);
  }
  if (std::ssize(chosen) * kRow < kPenSlots) return false;
  for (const Row& row : chosen) {
    for (std::size_t slot = row.first; slot < row.first + kRow; ++slot) {
      ItemSlotData& animal = BoxAt(level, row.box).itemSlots[slot];
      animal.elementKinds = NullableList<ItemElementKind>({ItemElementKind::Covered});
      animal.coverColor = towel;
    }
  }
  return true;
}

bool CloseCrate(VarUrizlevelData& level, Random& dice) {
  constexpr int kMostCount = 2;
  const auto isAnimal = [](const ItemSlotData& slot) { return !slot.IsEmpty(); };
  std::vector<std::size_t> pens;
  for (std::size_t index = 1; index < level.boxes.size(); ++index) {
    const auto& box = level.boxes[index];
    if (box && IsPlainPen(*box) && std::ranges::all_of(box->itemSlots, isAnimal) && !FreeColors(level, *box).empty()) {
      pens.push_back(index);
    }
  }
  if (pens.empty()) return false;
  const std::size_t pen = pens[static_cast<std::size_t>(dice.Range(0, static_cast<int>(pens.size())))];
  BoxData& crate = BoxAt(level, pen);
  crate.boxElementKinds.push_back(BoxHolderType::Surprise_Crate);
  const int gatherable = static_cast<int>(FreeColors(level, crate).size());
  crate.unlockRequiredCount = dice.Range(1, std::min(gatherable, kMostCount) + 1);
  return true;
}

bool RearrangeShrouded(VarUrizlevelData& level, Random& dice, std::size_t most) {
  std::vector<Row> rows;
  for (const Row& row : ShroudableRows(level)) {
    const auto& slots = BoxAt(level, row.box).itemSlots;
    if (slots[row.first].HasElement(ItemElementKind::Mystery) &&
        slots[row.first + 1].HasElement(ItemElementKind::Mystery)) {
      rows.push_back(row);
    }
  }
  if (most > 0 && most < rows.size()) {
    dice.Shuffle(rows);
    rows.resize(std::max<std::size_t>(most, 2));
  }
  if (rows.size() < 2) return false;
  const auto colorsOf = [&](const Row& row) {
    const auto& slots = BoxAt(level, row.box).itemSlots;
    return std::pair{slots[row.first].color, slots[row.first + 1].color};
  };
  std::vector<std::pair<ItemColor, ItemColor>> contents;
  contents.reserve(rows.size());
  for (const Row& row : rows) contents.push_back(colorsOf(row));
  const auto before = contents;
  const auto paint = [&](std::span<const std::pair<ItemColor, ItemColor>> colors) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
      auto& slots = BoxAt(level, rows[index].box).itemSlots;
      slots[rows[index].first].color = colors[index].first;
      slots[rows[index].first + 1].color = colors[index].second;
    }
  };
  // No pen may start finished.
  const auto isSorted = [](const BoxEntry& box) { return box && IsPen(*box) && IsOneColor(box->itemSlots); };
  constexpr int kTries = 20;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    dice.Shuffle(contents);
    paint(contents);
    if (contents != before && std::ranges::none_of(level.boxes, isSorted)) return true;
  }
  paint(before);
  return false;
}

LevelSource MakeLevel(int levelId, RealBoard& board, int firstDraft, int arrangements) {
  for (int draft = firstDraft; draft < kDraftsPerLevel; ++draft) {
    if (auto source = TryDraft(levelId, draft, board, arrangements)) return *source;
  }
  throw std::runtime_error("no deal fits its design");
}

std::optional<std::string> MissesTheAimAtAGlance(const VarUrizlevelData& level) {
  constexpr int kGlanceGames = 50;
  constexpr float kFar = 0.15f;
  static const std::map<DifficultyType, WinRate> kAims{{DifficultyType::hard, {0.35f, 0.6f}},
                                                       {DifficultyType::extreme, {0.1f, 0.3f}}};
  const auto aim = kAims.find(level.difficulty);
  if (aim == kAims.end()) return MissesTheAim(level);
  Random dice(static_cast<std::uint64_t>(level.id));
  const float won = PlayOnModel(level, kPeakPlayer, kGlanceGames, dice).won;
  if (won > aim->second.high + kFar || won < aim->second.low - kFar) return "misses the aim";
  return MissesTheAim(level);
}

std::optional<std::string> MissesTheAim(const VarUrizlevelData& level) {
  return MissesTheAim(level, level.difficulty,
                      level.difficulty == DifficultyType::normal ? Player::Careful : kPeakPlayer);
}

namespace {

/// What the shrouds of a variant should hide: up to `tries` arrangements of the rows under them, each from the nearest
/// so far, mostly two or three rows changing places and one time in four all of them, each judged on the same dice of
/// the strong player's games. The variant keeps the arrangement on which the strong player's wins come nearest the
/// middle of `band`, never under it, and on which chance still wins as often as the calibration asks: the one the
/// strong player wins least would mostly be beyond anyone. A variant that none of the first few arrangements makes any
/// harder goes no further.
void ArrangeTowards(VarUrizlevelData& level, WinRate band, int tries, Random& dice) {
  constexpr int kGames = 24;
  const std::uint64_t seed = dice.Next();
  const auto wins = [&](const VarUrizlevelData& arranged) {
    Random same(seed);
    return PlayOnModel(arranged, kPeakPlayer, kGames, same).won;
  };
  // The random player's games have dice of their own, so that the strong player's are the same with the check or
  // without it.
  const std::uint64_t chanceSeed = seed ^ 0x9e3779b97f4a7c15ULL;
  const auto withinChance = [&](const VarUrizlevelData& arranged) {
    Random same(chanceSeed);
    return WithinChance(PlayOnModel(arranged, Player::Random, kCarefulGames, same), kLeastRandomWins - kRandomSlack);
  };
  const float wanted = (band.low + band.high) / 2;
  float nearest = wins(level);
  // A variant that the first few arrangements leave as easy as it was is won whatever its shrouds hide.
  constexpr int kFirstTries = 4;
  const float start = nearest;
  float least = nearest;
  for (int attempt = 0; attempt < tries && std::abs(nearest - wanted) * kGames > 1; ++attempt) {
    if (attempt == kFirstTries && least >= start) break;
    VarUrizlevelData arranged = level;
    const std::size_t moved = dice.Range(0, 4) == 0 ? 0 : static_cast<std::size_t>(dice.Range(2, 4));
    if (!RearrangeShrouded(arranged, dice, moved)) break;
    // Chance's games cost little beside the strong player's, so they come first.
    if (!withinChance(arranged)) continue;
    const float won = wins(arranged);
    least = std::min(least, won);
    if (won >= band.low && std::abs(won - wanted) < std::abs(nearest - wanted)) {
      nearest = won;
      level = std::move(arranged);
    }
  }
}

}  // namespace

std::optional<LevelSource> HardenPeak(const VarUrizlevelData& level, RealBoard& board, std::string& why,
                                      const HardenOptions& options) {
  const auto [trials, covers, everyCrate, arrangements, seed] = options;
  static const std::map<DifficultyType, WinRate> kBands{{DifficultyType::hard, {0.38f, 0.57f}},
                                                        {DifficultyType::extreme, {0.12f, 0.28f}}};
  const auto band = kBands.find(level.difficulty);
  if (band == kBands.end()) {
    why = "not a peak";
    return std::nullopt;
  }
  const WinRate wanted = band->second;
  static const int towelsFrom = FirstLevelWith(Feature::Towel);
  static const int cratesFrom = FirstLevelWith(Feature::Crate);
  constexpr int kMostSwaps = 24;
  constexpr int kMostFlocks = 2;
  constexpr int kGlanceGames = 50;
  constexpr int kFirstGlanceGames = 16;
  constexpr float kFirstGlanceSlack = 0.3f;
  constexpr float kQuickSlack = 0.12f;
  const int most = std::min(kMostPlaces, LongestQueue(level) / 2 * 2);
  // Seed 0 keeps the dice that the files were hardened with.
  constexpr std::uint64_t kSeedStride = 1'000'003;
  Random dice(static_cast<std::uint64_t>(level.id) * 977 + seed * kSeedStride);
  std::map<std::string, int> flaws;
  // Each trial starts from the file: in half the trials the room of partly full pens gathers in one, empty pens may
  // take new flocks, in half the trials a few animals change places and in half the counts of locks and ice move by
  // one; the road is the shortest that chance still wins now and then or one step longer, and every shroudable row, or
  // in half the trials a share of them, half or more, drawn at random, is shrouded.
  const int hopeless = std::min(120, trials / 2);
  bool cameNear = false;
  constexpr int kFarTrials = 20;
  constexpr float kFar = 0.3f;
  float nearest = 1;
  for (int trial = 0; trial < trials; ++trial) {
    // A level that no variant in the first half of the trials has brought near the band is out of the knobs' reach.
    if (trial == hopeless && !cameNear) break;
    // Nor is one that every variant so far leaves far out of it.
    if (trial == kFarTrials && nearest > kFar) break;
    VarUrizlevelData candidate = level;
    if (trial > 0 && dice.Range(0, 2) == 1) GatherRoom(candidate);
    const int flocks = trial == 0 ? 0 : dice.Range(0, kMostFlocks + 1);
    // One trial in three may take the last empty pen too.
    const std::size_t keep = dice.Range(0, 3) == 0 ? 0 : 1;
    int added = 0;
    while (added < flocks && AddFlock(candidate, keep, dice)) ++added;
    // With covers, every trial also lays a towel over a penful of rows, closes a pen into a crate, or both, of what
    // the campaign has brought in by then; a crate hides more of what a tap will bring than a towel does, and may
    // close every variant.
    if (covers) {
      const int cover = everyCrate ? dice.Range(1, 3) : dice.Range(0, 3);
      if (cover != 1 && level.id >= towelsFrom) AddTowels(candidate, dice);
      if (cover != 0 && level.id >= cratesFrom) CloseCrate(candidate, dice);
    }
    // Split rows let animals out one at a time, which gives a player who looks ahead a finer hand: half the trials
    // keep the rows as they are.
    const int swaps = trial == 0 || dice.Range(0, 2) == 0 ? 0 : dice.Range(1, kMostSwaps + 1);
    for (int swap = 0; swap < swaps; ++swap) {
      if (!SwapAnimals(candidate, dice)) break;
    }
    if (trial > 0 && dice.Range(0, 2) == 1) ShiftCounts(candidate, dice);
    std::vector<Row> rows = ShroudableRows(candidate);
    dice.Shuffle(rows);
    Shroud(candidate, rows, rows.size());
    // With covers, what the shrouds hide changes places in half the trials: the board looks the same, and the trials
    // look for the arrangement that the first taps that it invites go wrong on.
    if (covers && dice.Range(0, 2) == 1) RearrangeShrouded(candidate, dice);
    // The floor itself, as `measure` counts it, decides in the end; a quick count near it may fall either side.
    // The strong player loses only on a tight road, where it has to commit before what a tap uncovers is seen: one
    // trial in four is a step longer.
    const int capacity = LeastFairCapacity(candidate, kLeastCarefulCapacity, most, kLeastRandomWins - kRandomSlack) +
                         (dice.Range(0, 4) == 0 ? 2 : 0);
    if (capacity > most) {
      ++flaws["beyond chance"];
      continue;
    }
    candidate.pathCapacity = capacity;
    // What it cannot see is what brings it down: at least half the rows are shrouded.
    const int shroudable = static_cast<int>(rows.size());
    const auto count =
        static_cast<std::size_t>(trial % 2 == 0 ? shroudable : dice.Range(shroudable / 2, shroudable + 1));
    Shroud(candidate, rows, count);
    // A variant that a few games already show far from the band costs no more of them.
    const float first = PlayOnModel(candidate, kPeakPlayer, kFirstGlanceGames, dice).won;
    const bool isFar = first > wanted.high + kFirstGlanceSlack || first < wanted.low - kFirstGlanceSlack;
    float quick = isFar ? first : PlayOnModel(candidate, kPeakPlayer, kGlanceGames, dice).won;
    // A variant that is too easy looks for what its shrouds should hide, and is counted anew on that.
    if (arrangements > 0 && quick > wanted.high + kQuickSlack) {
      const float before = quick;
      ArrangeTowards(candidate, wanted, arrangements, dice);
      quick = PlayOnModel(candidate, kPeakPlayer, kGlanceGames, dice).won;
      fmt::print(stderr, "level {}: trial {}: what the shrouds hide took the strong player from {:.0f} % to {:.0f} %\n",
                 level.id, trial, 100 * before, 100 * quick);
    }
    // How far it is from the band, for the levels out of reach; every variant counts, the ones near it too.
    nearest = std::min(nearest, std::max({quick - wanted.high, wanted.low - quick, 0.0f}));
    if (quick > wanted.high + kQuickSlack || quick < wanted.low - kQuickSlack) {
      ++flaws[quick > wanted.high ? "too easy" : "too hard"];
      continue;
    }
    cameNear = true;
    if (const Flaw flaw = CheckPeak(candidate, dice)) {
      ++flaws[*flaw];
      continue;
    }
    if (auto source = RecordSolution(candidate, board)) return source;
    ++flaws["not solved"];
  }
  why = fmt::format("{}, the nearest {:.0f} points out", flaws, 100 * nearest);
  return std::nullopt;
}

std::optional<LevelSource> RecordSolution(const VarUrizlevelData& level, RealBoard& board) {
  Random dice(static_cast<std::uint64_t>(level.id));
  for (int attempt = 0; attempt < kSolutionTries; ++attempt) {
    const auto solution = FindSolution(level, dice);
    if (!solution) return std::nullopt;
    LevelSource source{level, *solution};
    const auto fault = board.DisproveAtAnyPace(source);
    if (!fault) return source;
    fmt::print(stderr, "level {}: the model's solution fails: {}\n", level.id, *fault);
  }
  return std::nullopt;
}

}  // namespace zv::author
