/*
 * Turns a level into boxes of slots and plays taps on them without motion. A tap takes animals out
 * with Release, lets those already waiting park before the new ones, then finishes full boxes
 * until none is left to finish. Destination ranks the boxes through AppealOf, which reads the
 * finished count, the finished colours, the used keys and the cached sorts of one-colour boxes.
 * During play, slots change through Put and the road through Wait and ParkWaiting, as these keep
 * the running hash in step. Look and Guessed work on a copy, so the board they are asked about
 * stays as it was.
 */
#include "author/board_model.h"

#include <ranges>

#include "board/builder/level_fitter.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

// Slots lie in rows of two with row 0 at the back, so `slot ^ 1` is the neighbour in the row and
// `slot - kLanes` the place behind. The `^ 1` steps hold only for two lanes.
constexpr int kLanes = 2;
// Glass has to stay the highest colour number: Sort and CodeOf use this count as a number base,
// and a colour above it would be mistaken for a towel.
constexpr int kColorCount = static_cast<int>(ItemColor::Glass) + 1;
/// An animal lands on the road a little past its own gate.
constexpr float kLandingLead = 1;
constexpr std::uint64_t kHashPrime = 1'099'511'628'211;

// The mask has 32 bits, so colour numbers must stay below 32.
std::uint32_t BitOf(ItemColor color) { return 1U << static_cast<int>(color); }
// None stands for no demand, so a box without a curtain or padlock lacks nothing.
bool Lacks(std::uint32_t colors, ItemColor color) { return color != ItemColor::None && (colors & BitOf(color)) == 0; }

}  // namespace

int BoardModel::Animal::Sort() const {
  // Towel sorts start above the colours. If kColorCount were 12, a bare animal of colour 3 would
  // have sort 3, and one under a towel of colour 5 would have sort 17, whatever its own colour.
  return towel == ItemColor::None ? static_cast<int>(color) : kColorCount + static_cast<int>(towel);
}

const BoardModel::Animal* BoardModel::Box::Peak() const {
  // Higher slots are nearer the gate, hence the search from the end. The pointer leads into
  // `slots`, and Release works out the slot number from it.
  for (int slot = size - 1; slot >= 0; --slot) {
    if (slots[slot].Exists()) return &slots[slot];
  }
  return nullptr;
}

bool BoardModel::Box::IsUniform() const {
  const Animal* peak = Peak();
  // Empty slots pass before `peak` is read, so an empty box counts as uniform and its null peak is
  // not touched.
  return std::ranges::all_of(Slots(),
                             [peak](const Animal& one) { return !one.Exists() || one.Sort() == peak->Sort(); });
}

int BoardModel::Box::SlotFor(const Animal& animal) const {
  const auto isFree = [this](int slot) { return !slots[slot].Exists(); };
  if (!animal.hasCart) {
    for (int slot = 0; slot < size; ++slot) {
      // Plain animals fill up from the back, but not beside a cart or the animal that pulls one.
      if (isFree(slot) && !slots[slot ^ 1].hasCart) return slot;
    }
    return -1;
  }
  // An animal with a cart needs a free slot and the free one behind it, so the search starts at
  // the second row. In an empty pen of 8 the first such animal gets slot 3 with its cart in 1. A
  // twin then finds slot 3 taken and slot 2 beside its like, and gets 2 with its cart in 0.
  for (int row = kLanes; row < size; row += kLanes) {
    for (const int front : {row + 1, row}) {
      const Animal& beside = slots[front ^ 1];
      const bool isBesideFree = isFree(front ^ 1) && isFree((front ^ 1) - kLanes);
      const bool isBesideTwin = beside.hasCart && !beside.isCart && beside.Sort() == animal.Sort();
      if (isFree(front) && isFree(front - kLanes) && (isBesideFree || isBesideTwin)) return front;
    }
  }
  return -1;
}

// Reading a level.

BoardModel::Animal BoardModel::AnimalOf(const ItemSlotData& slot) {
  using enum ItemElementKind;
  // Towel and key colours count only when the slot has the matching element, so a colour left in
  // the data without it has no effect. Ice and rope numbers are held in eight bits.
  return {.color = slot.color,
          .towel = slot.HasElement(Covered) ? slot.coverColor : ItemColor::None,
          .key = slot.HasElement(KeyHolder) ? slot.keyColor : ItemColor::None,
          .thawsAt = static_cast<std::uint8_t>(slot.frozenDurability),
          .rope = static_cast<std::uint8_t>(slot.connectedGroupId),
          .isHidden = slot.HasElement(Mystery),
          .isCaptured = slot.HasElement(Screw),
          .swims = slot.HasElement(Expandable),
          .hasCart = slot.HasElement(Long)};
}

BoardModel::Box BoardModel::BoxOf(const BoxData& data) {
  const bool isBarn = data.holderType == BoxHolderType::Barn;
  // The two opening counts become one threshold, the larger. Of the required colours only the last
  // in the list is kept as the curtain.
  Box box{.size = isBarn ? kPenSlots : data.slotCount,
          .kind = data.holderType,
          .onlyColor = data.lockedColor,
          .curtain = data.unlockRequiredColors.empty() ? ItemColor::None : data.unlockRequiredColors.back(),
          .padlock = data.durability > 0 ? data.lockColor : ItemColor::None,
          .opensAt = std::max(data.unlockRequiredCount, data.passageCount),
          .isCrate = data.HasElement(BoxHolderType::Surprise_Crate) && data.unlockRequiredCount > 0};
  for (int slot = 0; const ItemSlotData& item : isBarn ? data.garageSlots : data.itemSlots) {
    Animal& animal = box.slots.at(slot) = AnimalOf(item);
    // The element marks both halves of a pair, so which half is the cart follows from the slot
    // behind. With slots 1, 3, 5 and 7 marked, 1 is a cart, 3 its animal, 5 a cart again and 7 its
    // animal. This needs the slots read from back to front.
    animal.isCart = animal.hasCart && (slot < kLanes || !box.slots[slot - kLanes].isCart);
    ++slot;
  }
  return box;
}

BoardModel::BoardModel(const VarUrizlevelData& level) : _capacity(level.pathCapacity) {
  const BakedPath path = ZizoVazaLevelFitter::BakePathRaw(level);
  _roadLength = path.TotalLength();
  for (const BoxEntry& entry : level.boxes) {
    // A null entry holds its index with a box that takes and gives nothing.
    if (!entry) {
      _boxes.push_back({.isComplete = true});
      continue;
    }
    const BoxData& data = *entry;
    // An extra holder is left out without holding its index, so the boxes after it have lower
    // numbers here than in the level.
    if (data.holderType == BoxHolderType::ExtraHolder) continue;
    Box& box = _boxes.emplace_back(BoxOf(data));
    box.place = path.FindNearestDistance(Vec3(StopOf(data), 0));
    // This is the facing turned a quarter. A gate facing (0, -1) gives (1, 0), and where the road
    // runs towards positive x the product is positive, so the odd slot leads.
    const Vec2 oddSide{-FacingOf(data).y, FacingOf(data).x};
    box.oddSlotLeads = glm::dot(oddSide, Vec2(path.GetDirectionAtDistance(box.place))) > 0;
  }
  // The hash runs through the slots box by box: each slot's code counts for `kHashPrime` times as much as the next.
  for (Box& box : std::views::reverse(_boxes)) {
    // With two boxes of two slots, the last gets weight 1 and the first the prime squared.
    // `_keysWeight` ends as the prime to the fourth, just above the slots.
    box.hashWeight = _keysWeight;
    for (int slot = 0; slot < box.size; ++slot) _keysWeight *= kHashPrime;
  }
  // HashOf includes the used keys, while `_hash` is kept without them and `Hash` adds them back.
  // Release can therefore set a key bit without touching `_hash`.
  _hash = HashOf(false) - _usedKeys * _keysWeight;
  _ownSorts = OwnSorts();
}

// Keeping count.

std::uint64_t BoardModel::CodeOf(const Animal& animal, bool isUnseen) {
  // Number, cart and shroud are packed into one value. With 12 colours, a bare animal of colour 3
  // with a cart gives (3 * 12 + 3) * 4 + 2 = 158. Out of sight the colour becomes 0, but a towel's
  // sort stays, as the towel itself can be seen. Ice, ropes and keys are not part of the code.
  const int color = isUnseen ? 0 : static_cast<int>(animal.color);
  const int sort = isUnseen && animal.towel == ItemColor::None ? 0 : animal.Sort();
  const int code = (sort * kColorCount + color) * 4 + (animal.hasCart ? 2 : 0) + (animal.isHidden ? 1 : 0);
  return static_cast<std::uint64_t>(code);
}

// The code only seeds a scattered number. If bare codes were added up, waiting animals of codes 3
// and 5 would count the same as two of code 4.
std::uint64_t BoardModel::WaitingHashOf(const Animal& animal) { return Random(CodeOf(animal, false)).Next(); }

void BoardModel::Put(Box& box, int slot, const Animal& animal) {
  // Slots past `size` are written but not counted, since HashOf does not read them;
  // FinishFullBoxes relies on this when it runs over all pen slots. The difference may wrap below
  // zero, which comes out right in unsigned arithmetic.
  if (slot < box.size) {
    std::uint64_t weight = box.hashWeight;
    for (int after = slot + 1; after < box.size; ++after) weight *= kHashPrime;
    _hash += (CodeOf(animal, false) - CodeOf(box.slots[slot], false)) * weight;
  }
  box.slots[slot] = animal;
}

void BoardModel::Wait(const Animal& animal) {
  // ParkWaiting later subtracts the same number, so an animal must not change while it is in
  // `_waiting`.
  _hash += WaitingHashOf(animal);
  _waiting.push_back(animal);
}

std::uint64_t BoardModel::OwnSorts() const {
  std::uint64_t sorts = 0;
  for (const Box& box : _boxes) {
    // Locked boxes are counted too. The set has 64 bits because AppealOf also looks up towel sorts
    // in it, which lie above the colours.
    if (!box.isComplete && box.onlyColor != ItemColor::None) sorts |= 1ULL << static_cast<int>(box.onlyColor);
  }
  return sorts;
}

// Leaving a box.

int BoardModel::RoadLoad() const {
  int load = 0;
  for (const Animal& animal : _waiting) load += animal.Length();
  return load;
}

bool BoardModel::IsLocked(const Box& box) const {
  // The finished count only rises and the colour and key bits are only added, so a box that has
  // opened stays open.
  return box.opensAt > _finished || Lacks(_finishedColors, box.curtain) || Lacks(_usedKeys, box.padlock);
}

BoardModel::SlotList BoardModel::BarnLeavers(const Box& barn) const {
  // With one free place a barn lets out one of a pair, and the next tap lets out just the other,
  // which brings the pairs back in step. A full road gives a limit of 0 or less and nobody leaves.
  const int most = std::min(barn.hasStraggler ? 1 : kLanes, _capacity - RoadLoad());
  SlotList leavers;
  for (int slot = barn.size - 1; slot >= 0 && leavers.count < most; --slot) {
    if (barn.slots[slot].Exists()) leavers.Add(slot);
  }
  return leavers;
}

BoardModel::SlotList BoardModel::Leavers(const Box& box) const {
  if (box.isComplete || IsLocked(box)) return {};
  if (box.kind == BoxHolderType::Barn) return BarnLeavers(box);

  SlotList leavers;
  const Animal* leader = nullptr;
  int room = _capacity - RoadLoad();
  for (int rank = box.size - 1; rank >= 0; --rank) {
    // Ranks run from the gate back, the leading lane first. Where the even slot leads, ranks 7 and
    // 6 become slots 6 and 7.
    const int slot = box.oddSlotLeads ? rank : rank ^ 1;
    const Animal& animal = box.slots[slot];
    if (!animal.Exists() || animal.isCart) continue;
    if (!leader) leader = &animal;
    // A roped leader takes along those on the same rope whatever their colour; an unroped one
    // takes its own sort. The first animal that does not belong ends the group, even if more of
    // its kind stand further back.
    if (animal.rope != leader->rope || (leader->rope == 0 && animal.Sort() != leader->Sort())) break;
    room -= animal.Length();
    // A rope holds all or none. With 3 free places, four loose animals of one sort send out three,
    // while four on one rope stay.
    if (room < 0 || !CanLeave(animal)) return leader->rope == 0 ? leavers : SlotList{};
    leavers.Add(slot);
  }
  return leavers;
}

std::vector<BoardModel::Animal> BoardModel::Release(Box& box) {
  const SlotList leavers = Leavers(box);
  std::vector<Animal> released;
  released.reserve(leavers.count);
  for (const int slot : leavers.All()) {
    Animal animal = box.slots[slot];
    Put(box, slot, {});
    if (animal.hasCart) Put(box, slot - kLanes, {});
    // The key counts as used once its holder leaves the box, wherever the animal ends up. Key and
    // rope are then cleared, so that in its next box it goes by sort alone.
    _usedKeys |= BitOf(animal.key);
    animal.key = ItemColor::None;
    animal.rope = 0;
    released.push_back(animal);
  }
  // Set when one leaves alone and cleared by the next release, so single turns do not go on for
  // ever.
  box.hasStraggler = box.kind == BoxHolderType::Barn && !box.hasStraggler && leavers.count == 1;
  if (const Animal* peak = box.Peak()) {
    const auto slot = peak - box.slots.data();
    // The row now nearest the gate loses its shrouds, both slots of it. With the peak in slot 5,
    // slots 5 and 4 are shown.
    for (const auto shown : {slot, slot ^ 1}) {
      if (!box.slots[shown].isHidden) continue;
      Animal animal = box.slots[shown];
      animal.isHidden = false;
      Put(box, static_cast<int>(shown), animal);
    }
  }
  return released;
}

// Finding a box.

BoardModel::Appeal BoardModel::AppealOf(const Box& box, const Animal& animal) const {
  if (box.isComplete || box.kind == BoxHolderType::Barn) return Appeal::None;
  // Swimmers without a towel go only to this kind of box, and nobody else does.
  if ((box.kind == BoxHolderType::Blooming_Stall) != animal.NeedsPond()) return Appeal::None;
  const Animal* peak = box.Peak();
  // Only the front animal has to match. A frozen one closes the box to newcomers even of its own
  // sort.
  if (peak && (peak->Sort() != animal.Sort() || IsFrozen(*peak))) return Appeal::None;
  if (IsLocked(box) || box.SlotFor(animal) < 0) return Appeal::None;

  // The box is open, so a box of its colour is its own.
  if (static_cast<int>(box.onlyColor) == animal.Sort()) return Appeal::OwnColor;
  // While a box of its own colour is unfinished, an animal refuses the others, even if that box is
  // locked, and waits on the road.
  if (box.onlyColor != ItemColor::None || (_ownSorts & (1ULL << animal.Sort())) != 0) return Appeal::None;
  // A matching front with other sorts behind it ranks no better than an empty box.
  return peak && box.IsUniform() ? Appeal::OwnKind : Appeal::Vacancy;
}

BoardModel::Box* BoardModel::Destination(const Animal& animal, float place) {
  Box* best = nullptr;
  std::pair bestRank{Appeal::None, 0.0f};
  for (Box& box : _boxes) {
    const float ahead = box.place - place;
    // The road is a loop, so a box behind is reached by going round. On a road of 100, from place
    // 90 a box at 10 is 20 ahead. Pairs compare by appeal first, so distance decides only between
    // equal appeals.
    const std::pair rank{AppealOf(box, animal), ahead < 0 ? ahead + _roadLength : ahead};
    if (rank >= bestRank) continue;
    best = &box;
    bestRank = rank;
  }
  return best;
}

void BoardModel::Park(const Animal& animal, Box& box) {
  // The box must have room for the animal, which AppealOf has checked for any box it does not turn
  // down.
  const int slot = box.SlotFor(animal);
  Put(box, slot, animal);
  if (!animal.hasCart) return;
  Animal cart = animal;
  cart.isCart = true;
  Put(box, slot - kLanes, cart);
}

/// Whether it matters which of the waiting animals comes by first: one has a choice of boxes, or unlike ones want the
/// same box.
bool BoardModel::IsContested(std::span<const Animal> newcomers) {
  // The dice only move waiting animals, so an empty road is never contested.
  for (const Animal& animal : _waiting) {
    int choices = 0;
    for (const Box& box : _boxes) {
      if (AppealOf(box, animal) == Appeal::None) continue;
      const auto isRival = [&](const Animal& other) {
        // Animals alike in these three are taken as interchangeable, so two of them after one box
        // are no rivals.
        const bool isAlike =
            other.color == animal.color && other.towel == animal.towel && other.hasCart == animal.hasCart;
        return !isAlike && AppealOf(box, other) != Appeal::None;
      };
      const auto isHomelessRival = [&](const Animal& other) {
        return isRival(other) && Destination(other, box.place + kLandingLead) == &box;
      };
      if (++choices > 1 || std::ranges::any_of(_waiting, isRival) || std::ranges::any_of(newcomers, isHomelessRival)) {
        return true;
      }
    }
  }
  return false;
}

/// False when the board does not change.
bool BoardModel::ParkWaiting(Random& dice) {
  // Returning here also leaves the dice unused.
  if (_waiting.empty()) return false;
  // The animals keep their order round the road; the dice only choose who comes by first.
  std::ranges::rotate(_waiting, _waiting.begin() + dice.Range(0, static_cast<int>(_waiting.size())));
  const float place = dice.Range(0.0f, _roadLength);
  // Each animal that parks changes the boxes before the next one is asked, so the first may fill
  // the place that a later one wanted.
  return std::erase_if(_waiting, [&](const Animal& animal) {
           Box* box = Destination(animal, place);
           if (!box) return false;
           Park(animal, *box);
           _hash -= WaitingHashOf(animal);
           return true;
         }) > 0;
}

/// False when the board does not change.
bool BoardModel::FinishFullBoxes() {
  const int finishedBefore = _finished;
  for (Box& box : _boxes) {
    const auto isShown = [](const Animal& animal) { return animal.Exists() && !animal.isHidden; };
    // Each slot must be taken and shown; one gap or shroud keeps the box in play.
    if (box.isComplete || box.kind == BoxHolderType::Barn || !std::ranges::all_of(box.Slots(), isShown)) continue;
    if (IsLocked(box) || !box.IsUniform()) continue;

    // Copied before the towels come off, as the towel's colour is still needed below.
    const Animal first = box.slots.front();
    for (int slot = 0; slot < kPenSlots; ++slot) {
      Animal animal = box.slots[slot];
      animal.towel = ItemColor::None;
      Put(box, slot, animal);
    }
    // Checked again on the bare colours. Four blue towels over two red and two green animals count
    // as one finished box with blue as its colour, but the box stays open with its animals to be
    // sorted.
    const bool isSorted = box.IsUniform();
    ++_finished;
    _finishedColors |= BitOf(isSorted ? first.color : first.towel);
    if (isSorted && first.color == ItemColor::Glass) {
      // Glass disappears and leaves the box empty and usable, not complete.
      for (int slot = 0; slot < kPenSlots; ++slot) Put(box, slot, {});
    } else {
      box.isComplete = isSorted;
    }
  }
  if (_finished == finishedBefore) return false;
  // The raised count can open boxes later in the same pass, while earlier ones wait for the next
  // call. The cached sorts are renewed before anyone looks for a box again.
  _ownSorts = OwnSorts();
  return true;
}

bool BoardModel::Tap(int box, Random& dice) {
  const std::vector<Animal> released = Release(_boxes[box]);
  // Asked after the release but before anyone parks, because the emptied slots may have opened a
  // choice for those waiting.
  bool isCertain = !IsContested(released);
  ParkWaiting(dice);
  for (const Animal& animal : released) {
    if (Box* destination = Destination(animal, _boxes[box].place + kLandingLead)) {
      Park(animal, *destination);
    } else {
      Wait(animal);
    }
  }
  // A finished box may open others or free its own slots, so the waiting animals get another try,
  // which may in turn fill a box.
  while (FinishFullBoxes()) {
    isCertain = isCertain && !IsContested({});
    ParkWaiting(dice);
  }
  return isCertain;
}

TapView BoardModel::Look(int box) const {
  BoardModel after = *this;
  TapView view{.box = box};
  const float landing = _boxes[box].place + kLandingLead;
  const std::vector<Animal> released = after.Release(after._boxes[box]);
  const bool isEmptied = !after._boxes[box].Peak();
  bool isMoveOnly = true;
  for (const Animal& animal : released) {
    view.load += animal.Length();
    if (Box* destination = after.Destination(animal, landing)) {
      // The copy has the same boxes in the same order, so the offset finds the box as it was
      // before the tap.
      const Box& before = _boxes[destination - after._boxes.data()];
      const bool isEmptyPen = !before.Peak() && before.onlyColor == ItemColor::None;
      // Going back into the same box, or moving a whole box into an empty pen, brings the board no
      // further.
      isMoveOnly = isMoveOnly && (&before == &_boxes[box] || (isEmptied && isEmptyPen));
      if (view.destination < 0) view.destination = static_cast<int>(destination - after._boxes.data());
      after.Park(animal, *destination);
      view.housed += animal.Length();
    }
  }
  // A tap that releases nothing also counts as a mere move, with 0 housed of 0.
  view.onlyMoves = isMoveOnly && view.housed == view.load;
  view.completes = after.FinishFullBoxes();
  return view;
}

// Judging a board.

bool BoardModel::IsWon() const {
  // Glass left over on the road or in a box does not hold up a win.
  const auto needsNoBox = [](const Animal& animal) { return !animal.Exists() || animal.color == ItemColor::Glass; };
  return std::ranges::all_of(_waiting, needsNoBox) && std::ranges::all_of(_boxes, [&](const Box& box) {
           return box.isComplete || std::ranges::all_of(box.slots, needsNoBox);
         });
}

int BoardModel::Disorder() const {
  int groups = 0;
  for (const Box& box : _boxes) {
    if (box.isComplete) continue;
    int sort = -1;
    for (int rank = 0; rank < box.size; ++rank) {
      const Animal& animal = box.slots[box.oddSlotLeads ? rank : rank ^ 1];
      if (!animal.Exists()) continue;
      // What is under a towel has to be sorted twice.
      if (animal.Sort() != sort) groups += animal.towel == ItemColor::None ? 1 : 2;
      sort = animal.Sort();
    }
  }
  // Two runs in the boxes, 7 places taken on the road and 1 finished box give 2 + 2 - 1 = 3.
  // Finished boxes can bring the result below zero.
  return groups + RoadLoad() / 3 - _finished;
}

int BoardModel::Homeless() const {
  int places = 0;
  for (const Animal& animal : _waiting) {
    const bool hasHome = std::ranges::any_of(_boxes, [&](const Box& box) {
      // Looser than AppealOf: locks, ice and a box's own colour are ignored, so a box that is
      // closed for now still counts as a home.
      if (box.isComplete || box.kind == BoxHolderType::Barn) return false;
      if ((box.kind == BoxHolderType::Blooming_Stall) != animal.NeedsPond()) return false;
      const Animal* peak = box.Peak();
      return (!peak || peak->Sort() == animal.Sort()) && box.SlotFor(animal) >= 0;
    });
    if (!hasHome) places += animal.Length();
  }
  return places;
}

bool BoardModel::HasWayOn() const {
  for (int box = 0; box < BoxCount(); ++box) {
    if (!CanTap(box)) continue;
    const TapView view = Look(box);
    // The comparison is strict because a full road is lost. With 3 places free, a tap that leaves
    // 3 animals outside is no way on.
    if (!view.onlyMoves && view.load - view.housed < RoadRoom()) return true;
  }
  return false;
}

int BoardModel::AnimalsIn(int box) const {
  return static_cast<int>(std::ranges::count_if(
      _boxes[box].Slots(), [](const Animal& animal) { return animal.Exists() && !animal.isCart; }));
}

std::vector<ItemColor> BoardModel::ColorsIn(int box) const {
  std::vector<ItemColor> colors;
  for (const Animal& animal : _boxes[box].Slots()) {
    // Colours under a shroud or in a closed crate are listed too, so this can tell more than a
    // player sees.
    if (animal.Exists() && !animal.isCart && animal.towel == ItemColor::None) colors.push_back(animal.color);
  }
  std::ranges::sort(colors);
  return colors;
}

BoardModel BoardModel::AsSeen(Random& guess) const { return Guessed(guess, Deduction::None); }

BoardModel BoardModel::AsDeduced(Random& guess, bool byRows) const {
  return Guessed(guess, byRows ? Deduction::Rows : Deduction::Towels);
}

float BoardModel::ShareOfPairs() const {
  int rows = 0;
  int pairs = 0;
  for (const Box& box : _boxes) {
    if (box.isComplete || (box.isCrate && IsLocked(box))) continue;
    for (int slot = 0; slot + 1 < box.size; slot += kLanes) {
      const Animal& one = box.slots[slot];
      const Animal& other = box.slots[slot + 1];
      const auto isPlainInSight = [](const Animal& animal) {
        return animal.Exists() && !animal.hasCart && !animal.isHidden && animal.towel == ItemColor::None;
      };
      if (!isPlainInSight(one) || !isPlainInSight(other)) continue;
      ++rows;
      pairs += one.color == other.color ? 1 : 0;
    }
  }
  constexpr float kUnknown = 0.5f;
  // With no row to judge by, a pair is taken to be as likely as not.
  return rows == 0 ? kUnknown : static_cast<float>(pairs) / static_cast<float>(rows);
}

BoardModel BoardModel::Guessed(Random& guess, Deduction deduction) const {
  BoardModel seen = *this;
  // Animals with a cart trade colours only among themselves, so that every slot keeps its shape.
  std::array<std::vector<Animal*>, 2> unseen;
  // Rows of two plain animals that are both out of sight, and whether a towel covers them.
  std::vector<std::pair<Animal*, Animal*>> rows;
  // The pointers gathered here lead into the boxes of the copy, so `_boxes` must not grow until
  // the colours are dealt.
  for (Box& box : seen._boxes) {
    const bool isClosedCrate = box.isCrate && IsLocked(box);
    const auto isUnseen = [&](const Animal& animal) {
      return animal.Exists() && !animal.isCart && (isClosedCrate || animal.isHidden || animal.towel != ItemColor::None);
    };
    for (int slot = 0; slot < box.size; ++slot) {
      Animal& animal = box.slots[slot];
      if (!isUnseen(animal)) continue;
      Animal& partner = box.slots[slot ^ 1];
      const bool isRow = deduction != Deduction::None && !animal.hasCart && (slot & 1) == 0 && isUnseen(partner) &&
                         !partner.hasCart && partner.towel == animal.towel;
      if (isRow) {
        rows.emplace_back(&animal, &partner);
        // Skips the partner, which would otherwise be dealt a second time as a single.
        ++slot;
        continue;
      }
      unseen[animal.hasCart].push_back(&animal);
    }
  }
  // The colours out of sight, as the counts say.
  std::vector<ItemColor> colors;
  for (const Animal* animal : unseen[0]) colors.push_back(animal->color);
  for (const auto& [first, second] : rows) {
    colors.push_back(first->color);
    colors.push_back(second->color);
  }
  // A towel always covers a row of one colour, as each towel that comes off shows. Where the guess is by rows, a row
  // under a shroud is of one colour as often as the rows in sight are; otherwise the colours mix freely.
  const float share = deduction == Deduction::Rows ? ShareOfPairs() : 0;
  guess.Shuffle(rows);
  std::vector<Animal*> singles = unseen[0];
  std::vector<std::size_t> choices;
  for (const auto& [first, second] : rows) {
    const bool isPair = first->towel != ItemColor::None || (share > 0 && guess.Value() < share);
    choices.clear();
    for (std::size_t index = 0; isPair && index < colors.size(); ++index) {
      // Choosing by position gives a colour the weight of its count. From three red, two blue and
      // one green, red comes up 3 times in 5 and green cannot come up.
      if (std::ranges::count(colors, colors[index]) >= 2) choices.push_back(index);
    }
    // When no pair is meant or no colour is left twice, both animals join the singles.
    if (choices.empty()) {
      singles.push_back(first);
      singles.push_back(second);
      continue;
    }
    const ItemColor color = colors[choices[guess.Range(0, static_cast<int>(choices.size()))]];
    first->color = second->color = color;
    // A row either takes two colours from the pool or adds two singles, so pool and singles end up
    // equally long for the deal below.
    for (int taken = 0; taken < 2; ++taken) colors.erase(std::ranges::find(colors, color));
  }
  guess.Shuffle(colors);
  for (std::size_t index = 0; index < singles.size(); ++index) singles[index]->color = colors[index];
  {
    std::vector<ItemColor> carts;
    carts.reserve(unseen[1].size());
    for (const Animal* animal : unseen[1]) carts.push_back(animal->color);
    guess.Shuffle(carts);
    for (std::size_t index = 0; index < unseen[1].size(); ++index) unseen[1][index]->color = carts[index];
  }
  // A cart is the colour of the animal that pulls it.
  for (Box& box : seen._boxes) {
    // Carts were left out of the deal, so without this step they would keep their real colour and
    // give it away.
    for (int slot = kLanes; slot < box.size; ++slot) {
      const Animal& animal = box.slots[slot];
      if (animal.hasCart && !animal.isCart && box.slots[slot - kLanes].isCart) {
        box.slots[slot - kLanes].color = animal.color;
      }
    }
  }
  // The colours were written past Put, so the hash is counted afresh. Here keys may already be
  // used, and their share has to come off.
  seen._hash = seen.HashOf(false) - seen._usedKeys * seen._keysWeight;
  return seen;
}

std::uint64_t BoardModel::SeenHash() const { return HashOf(true); }

int BoardModel::Unseen() const {
  int count = 0;
  for (const Box& box : _boxes) {
    const bool isClosedCrate = box.isCrate && IsLocked(box);
    for (const Animal& animal : box.Slots()) {
      count += animal.Exists() && (isClosedCrate || animal.isHidden || animal.towel != ItemColor::None) ? 1 : 0;
    }
  }
  return count;
}

std::uint64_t BoardModel::HashOf(bool seen) const {
  // Each slot multiplies what came before, so keys k and codes a and b give k * P * P + a * P + b,
  // P being the prime. Put and `Hash` rely on these same weights.
  std::uint64_t hash = _usedKeys;
  for (const Box& box : _boxes) {
    const bool isClosedCrate = box.isCrate && IsLocked(box);
    for (const Animal& animal : box.Slots()) {
      const bool isUnseen = seen && (isClosedCrate || animal.isHidden || animal.towel != ItemColor::None);
      hash = hash * kHashPrime + CodeOf(animal, isUnseen);
    }
  }
  // The order of the waiting animals is of no account.
  for (const Animal& animal : _waiting) hash += WaitingHashOf(animal);
  return hash;
}

}  // namespace zv::author
