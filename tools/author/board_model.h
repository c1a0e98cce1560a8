#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "author/board_geometry.h"
#include "author/careful_player.h"

namespace zv::author {

/// The game's rules from one settled board to the next, without time or motion: some thousand times quicker than the
/// real board, and right nearly always. It only proposes; the real board decides.
class BoardModel {
 public:
  explicit BoardModel(const VarUrizlevelData& level);

  int BoxCount() const { return static_cast<int>(_boxes.size()); }
  /// A tap on that box would let an animal out.
  bool CanTap(int box) const { return !Leavers(_boxes[box]).empty(); }
  /// Plays a tap until the board has settled; the dice say where on the road the waiting animals are. False when that
  /// made a difference, so that the same tap could end otherwise at another moment.
  bool Tap(int box, Random& dice);
  /// What a careful player sees of a tap on that box: where its animals would go, without the dice.
  TapView Look(int box) const;
  /// The free places on the road.
  int RoadRoom() const { return _capacity - RoadLoad(); }

  bool IsWon() const;
  bool IsLost() const { return RoadLoad() >= _capacity; }
  /// About how many taps are still needed.
  int Disorder() const;
  /// The places on the road of animals that no pen waits for: none has their kind at its gate and room behind it, and
  /// none is empty.
  int Homeless() const;
  /// Some tap would change the board without filling the road.
  bool HasWayOn() const;
  /// The board as a player sees it: the colours that are out of sight (under a shroud or a towel, in a closed crate)
  /// dealt afresh among themselves, as a guess.
  BoardModel AsSeen(Random& guess) const;
  /// The same as a player guesses who has learnt how a level is dealt: a towel covers a row of two of one colour, and
  /// by rows, a row of two under shrouds is of one colour as often as the rows in sight are; otherwise the colours
  /// under shrouds mix freely.
  BoardModel AsDeduced(Random& guess, bool byRows) const;
  /// Kept up to date tap by tap.
  std::uint64_t Hash() const { return _hash + _usedKeys * _keysWeight; }
  /// The same as `Hash`, counted afresh from the whole board.
  std::uint64_t FullHash() const { return HashOf(false); }
  /// The animals whose colour is out of sight.
  int Unseen() const;
  /// The same of what a player sees: the colours out of sight count as one.
  std::uint64_t SeenHash() const;
  /// The animals in a box, a cart not counted apart from its animal.
  int AnimalsIn(int box) const;
  /// The colours of those animals that no towel covers, in the order of the colours.
  std::vector<ItemColor> ColorsIn(int box) const;
  bool IsFinished(int box) const { return _boxes[box].isComplete; }

 private:
  struct Animal {
    ItemColor color : 8 = ItemColor::None;
    ItemColor towel : 8 = ItemColor::None;
    ItemColor key : 8 = ItemColor::None;
    /// The number of finished boxes at which its ice goes.
    std::uint8_t thawsAt = 0;
    std::uint8_t rope = 0;
    bool isHidden : 1 = false;
    bool isCaptured : 1 = false;
    bool swims : 1 = false;
    bool hasCart : 1 = false;
    /// The slot holds the cart of the animal in front.
    bool isCart : 1 = false;

    bool Exists() const { return color != ItemColor::None; }
    int Length() const { return hasCart ? 2 : 1; }
    /// Equal for animals that gather in one box; a towel counts as a colour of its own.
    int Sort() const;
    bool NeedsPond() const { return swims && towel == ItemColor::None; }
  };

  struct Box {
    std::array<Animal, kPenSlots> slots{};
    int size = 0;
    /// Along the road.
    float place = 0;
    BoxHolderType kind = BoxHolderType::Default;
    ItemColor onlyColor = ItemColor::None;
    ItemColor curtain = ItemColor::None;
    ItemColor padlock = ItemColor::None;
    /// The number of finished boxes at which it opens.
    int opensAt = 0;
    /// Of two animals in a row, the one in the odd slot is further down the road and leaves first.
    bool oddSlotLeads = false;
    /// A barn that could let out only one of its pair.
    bool hasStraggler = false;
    bool isComplete = false;
    /// Its animals are out of sight while it is closed.
    bool isCrate = false;
    /// What the code of the animal in its last slot counts for in the hash; the code in a slot before counts for
    /// `kHashPrime` times as much as the one after it, and the last of one box for as much as the first of the next.
    std::uint64_t hashWeight = 0;

    std::span<const Animal> Slots() const { return std::span(slots).first(size); }
    /// The animal nearest the gate, or null.
    const Animal* Peak() const;
    bool IsUniform() const;
    /// Where the animal would stand, or -1.
    int SlotFor(const Animal& animal) const;
  };

  /// Slots of one box, in the order of leaving.
  struct SlotList {
    std::array<int, kPenSlots> slots{};
    int count = 0;

    bool empty() const { return count == 0; }
    void Add(int slot) { slots[count++] = slot; }
    std::span<const int> All() const { return std::span(slots).first(count); }
  };

  /// How much an animal wants a box: the router's passes, the first first.
  enum class Appeal { OwnColor, OwnKind, Vacancy, None };

  static std::uint64_t CodeOf(const Animal& animal, bool isUnseen);
  /// What a waiting animal adds to the hash: the same wherever it is on the road.
  static std::uint64_t WaitingHashOf(const Animal& animal);
  /// Puts an animal into a slot, the hash kept up to date.
  void Put(Box& box, int slot, const Animal& animal);
  void Wait(const Animal& animal);
  /// The boxes of their own colour that are still open, by `Animal::Sort`.
  std::uint64_t OwnSorts() const;

  static Animal AnimalOf(const ItemSlotData& slot);
  static Box BoxOf(const BoxData& data);

  int RoadLoad() const;
  bool IsLocked(const Box& box) const;
  bool IsFrozen(const Animal& animal) const { return animal.thawsAt > _finished; }
  bool CanLeave(const Animal& animal) const { return !animal.isHidden && !animal.isCaptured && !IsFrozen(animal); }
  SlotList Leavers(const Box& box) const;
  SlotList BarnLeavers(const Box& barn) const;
  std::vector<Animal> Release(Box& box);

  Appeal AppealOf(const Box& box, const Animal& animal) const;
  /// The box that an animal at that place would head for, or null.
  Box* Destination(const Animal& animal, float place);
  void Park(const Animal& animal, Box& box);
  bool IsContested(std::span<const Animal> newcomers);
  bool ParkWaiting(Random& dice);
  bool FinishFullBoxes();

  std::uint64_t HashOf(bool seen) const;
  /// Of the rows of two plain animals in sight, the share that are of one colour.
  float ShareOfPairs() const;
  /// What the guess makes of the rows out of sight.
  enum class Deduction { None, Towels, Rows };
  BoardModel Guessed(Random& guess, Deduction deduction) const;

  std::vector<Box> _boxes;
  /// On the road, with nowhere to go.
  std::vector<Animal> _waiting;
  float _roadLength = 0;
  int _capacity = 0;
  int _finished = 0;
  /// Bits by colour number.
  std::uint32_t _finishedColors = 0;
  std::uint32_t _usedKeys = 0;
  /// Of the animals in the boxes and on the road.
  std::uint64_t _hash = 0;
  /// What `_usedKeys` counts for in the hash.
  std::uint64_t _keysWeight = 1;
  /// `OwnSorts`, which changes only when a box is finished.
  std::uint64_t _ownSorts = 0;
};

}  // namespace zv::author
