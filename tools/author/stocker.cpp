#include "author/stocker.h"

#include <array>
#include <functional>
#include <set>

#include "author/board_geometry.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

using Kind = ItemElementKind;
using Slots = std::vector<ItemSlotData>;

constexpr int kBlock = 4;
constexpr int kMostColors = 10;
constexpr Vec2 kBarnSize{7.2f, 8.84f};
constexpr float kPondWidth = 6.3f;
constexpr float kRowDepth = 3;
/// By colour number.
constexpr std::string_view kInitials = "RBGYCP";

/// The boldest ten colours, each with the look-alike that may stand in for it but never beside it.
constexpr std::array<std::array<ItemColor, 2>, kMostColors> kPalette{{
    {ItemColor::Red, ItemColor::Cherry},
    {ItemColor::Blue, ItemColor::DarkBlue},
    {ItemColor::Yellow, ItemColor::Yellow},
    {ItemColor::Green, ItemColor::DarkGreen},
    {ItemColor::Purple, ItemColor::Lilac},
    {ItemColor::Orange, ItemColor::Orange},
    {ItemColor::Bubblegum, ItemColor::Pink},
    {ItemColor::White, ItemColor::Cream},
    {ItemColor::Cyan, ItemColor::Cyan},
    {ItemColor::Brown, ItemColor::Brown},
}};
constexpr std::array kLockColors{ItemColor::Red,    ItemColor::Blue,   ItemColor::Green,
                                 ItemColor::Yellow, ItemColor::Purple, ItemColor::Orange};

bool IsPlain(const ItemSlotData& slot) { return slot.elementKinds.empty(); }
bool IsStockedPen(const BoxData& box) { return IsOpenPen(box) && !box.itemSlots.empty(); }

/// Counted from the back of the pen; fewer than asked for at the end of its animals.
std::span<ItemSlotData> RowsOf(BoxData& pen, int firstRow, int rows = 1) {
  const auto from = std::min(static_cast<std::size_t>(firstRow) * kRow, pen.itemSlots.size());
  return std::span(pen.itemSlots)
      .subspan(from, std::min(static_cast<std::size_t>(rows) * kRow, pen.itemSlots.size() - from));
}

/// Takes out of `colors` those of the animals in `slots`, of `box`, that wait for a lock or ice: all of them in a box
/// that is not an open pen, and the frozen ones in one that is.
void DropHeldColors(std::set<ItemColor>& colors, const BoxData& box, std::span<const ItemSlotData> slots) {
  for (const ItemSlotData& slot : slots) {
    if (!IsOpenPen(box) || slot.HasElement(Kind::Frozen)) colors.erase(slot.color);
  }
}

bool HasPlainRows(BoxData& pen, int firstRow, int rows = 1) {
  const auto slots = RowsOf(pen, firstRow, rows);
  return IsStockedPen(pen) && std::ssize(slots) == static_cast<std::ptrdiff_t>(rows) * kRow &&
         std::ranges::all_of(slots, IsPlain);
}

/// One deal. Each step returns false when it finds no place for its feature.
class Stocker {
 public:
  Stocker(const LevelDesign& design, Random& dice) : _design(design), _dice(dice) {}

  std::optional<VarUrizlevelData> Stock() {
    const Road road = LayRoad(_design.shape, _design.boxes, _dice);
    _level = {.id = _design.id, .difficulty = _design.difficulty};
    Pave(_level, road);
    if (!_design.pens.empty()) {
      PlaceByHand();
    } else if (!Deal()) {
      return std::nullopt;
    }
    for (std::size_t index = 0; index < Boxes().size(); ++index) Moor(Boxes()[index], road.berths.at(index));
    if (!AddFeatures() || !LeadWithMixedPen() || !GivePlainPenItsKind()) return std::nullopt;
    _level.boxes = std::vector<BoxEntry>(_boxes.begin(), _boxes.end());
    return _level;
  }

 private:
  std::vector<BoxData>& Boxes() { return _boxes; }
  static BoxData Pen() { return {.slotCount = kPenSlots, .size = kPenSize}; }

  /// How often a feature that can come more than once does: bigger boards take more.
  int Helpings() { return 1 + _dice.Range(0, 1 + _design.boxes / 8); }

  /// A random box that passes the test, or null.
  BoxData* Pick(const std::function<bool(BoxData&)>& passes) {
    std::vector<BoxData*> boxes;
    for (BoxData& box : Boxes()) {
      if (passes(box)) boxes.push_back(&box);
    }
    return boxes.empty() ? nullptr : boxes[_dice.Range(0, static_cast<int>(boxes.size()))];
  }

  template <class List>
  auto AnyOf(const List& list) {
    return *std::next(list.begin(), _dice.Range(0, static_cast<int>(list.size())));
  }

  // The animals and their boxes.

  void PlaceByHand() {
    for (const std::string_view initials : _design.pens) {
      BoxData& pen = Boxes().emplace_back(Pen());
      for (const char initial : initials)
        pen.itemSlots.push_back({.color = static_cast<ItemColor>(kInitials.find(initial))});
    }
  }

  bool Deal() {
    ChooseColors();
    std::vector<Slots> parties = MakeParties();
    _dice.Shuffle(parties);
    if (_design.Has(Feature::Barn)) AddBarn(parties);
    if (_design.Has(Feature::Pond)) AddPonds();
    if (_design.Has(Feature::ColoredPen)) AddColoredPen();
    if (!FillPens(parties)) return false;
    if (_design.grain == Grain::Split) SplitRows();
    _dice.Shuffle(Boxes());
    return true;
  }

  /// Early levels keep to the boldest animals, and the rarer ones join over the campaign.
  void ChooseColors() {
    constexpr int kLevelsPerNewColor = 4;
    constexpr int kFirstLookAlikes = 19;
    const int known = std::clamp(std::max(_design.flocks + 1, 5 + _design.id / kLevelsPerNewColor), 0, kMostColors);
    for (const auto& [bold, lookAlike] : std::span(kPalette).first(known)) {
      _colors.push_back(_design.id >= kFirstLookAlikes && _dice.Range(0, 3) == 0 ? lookAlike : bold);
    }
    _dice.Shuffle(_colors);
    // Towels take a colour that no animal has.
    if (_design.Has(Feature::Towel)) {
      _towelColor = _colors.back();
      _colors.pop_back();
    }
    if (std::ssize(_colors) > _design.flocks) _colors.resize(_design.flocks);
  }

  /// The first flock is the pond's, the second has carts and the third has the coloured pen. Flocks past the last
  /// colour repeat the colours from the end, which leaves those three their own.
  ItemColor ColorOfFlock(int flock) const {
    const int colors = static_cast<int>(_colors.size());
    return _colors.at(flock < colors ? flock : 2 * colors - 1 - flock);
  }

  /// The groups in which the animals are dealt.
  std::vector<Slots> MakeParties() {
    std::vector<Slots> parties;
    for (int flock = 0; flock < _design.flocks; ++flock) {
      ItemSlotData animal{.color = ColorOfFlock(flock)};
      if (flock == 0 && _design.Has(Feature::Pond)) animal.elementKinds.push_back(Kind::Expandable);
      const bool hasCarts = _design.Has(Feature::Cart) && (flock == 1 || (flock > 2 && _dice.Range(0, 4) == 0));
      AddFlock(parties, animal, hasCarts);
    }
    if (_design.Has(Feature::GlassAnimal)) {
      ItemSlotData glass{.color = ItemColor::Glass};
      glass.elementKinds.push_back(Kind::Glass);
      AddFlock(parties, glass, false);
    }
    if (_design.Has(Feature::Towel)) CoverWithTowels(parties);
    return parties;
  }

  void AddFlock(std::vector<Slots>& parties, const ItemSlotData& animal, bool hasCarts) {
    const bool startsWithBlock = hasCarts || (_design.grain == Grain::Blocks && _dice.Range(0, 4) > 0);
    if (startsWithBlock) parties.emplace_back(kBlock, animal);
    if (hasCarts) {
      for (ItemSlotData& half : parties.back()) half.elementKinds.push_back(Kind::Long);
    }
    for (int dealt = startsWithBlock ? kBlock : 0; dealt < kPenSlots; dealt += kRow) parties.emplace_back(kRow, animal);
  }

  /// One penful of rows.
  void CoverWithTowels(std::vector<Slots>& parties) {
    _dice.Shuffle(parties);
    int covered = 0;
    for (Slots& party : parties) {
      if (covered == kPenSlots || party.size() != kRow || !IsPlain(party.front())) continue;
      for (ItemSlotData& slot : party) {
        slot.elementKinds.push_back(Kind::Covered);
        slot.coverColor = _towelColor;
      }
      covered += kRow;
    }
  }

  void AddBarn(std::vector<Slots>& parties) {
    BoxData barn{.holderType = BoxHolderType::Barn, .slotCount = kRow, .size = kBarnSize};
    std::erase_if(parties, [&](const Slots& party) {
      if (barn.garageSlots.size() == kPenSlots || party.size() != kRow || !IsPlain(party.front())) return false;
      barn.garageSlots.insert(barn.garageSlots.end(), party.begin(), party.end());
      return true;
    });
    Boxes().push_back(barn);
  }

  /// One pond for the whole flock or, where a pen can be spared, two for half of it each.
  void AddPonds() {
    const int ponds = _design.boxes - _design.flocks - std::ssize(Boxes()) >= 2 ? _dice.Range(1, 3) : 1;
    const int slots = kPenSlots / ponds;
    const int rows = slots / kRow;
    const Vec2 size{kPondWidth, static_cast<float>(rows) * kRowDepth + 2};
    Boxes().insert(Boxes().end(), ponds,
                   {.holderType = BoxHolderType::Blooming_Stall, .slotCount = slots, .size = size});
  }

  void AddColoredPen() {
    BoxData& pen = Boxes().emplace_back(Pen());
    pen.boxElementKinds.push_back(BoxHolderType::Colored_Stall);
    pen.lockedColor = ColorOfFlock(2);
  }

  /// Most levels have full pens and empty ones. Some spread the same animals over one pen more.
  bool FillPens(std::vector<Slots>& parties) {
    std::vector<BoxData> pens(_design.boxes - Boxes().size(), Pen());
    std::size_t animals = 0;
    for (const Slots& party : parties) animals += party.size();
    const bool isSpread = _design.grain != Grain::Blocks && _dice.Range(0, 4) == 0;
    const std::size_t used = std::min(pens.size(), (animals + kPenSlots - 1) / kPenSlots + (isSpread ? 1 : 0));

    std::ranges::stable_sort(parties, std::greater{}, &Slots::size);
    std::vector<std::vector<const Slots*>> loads(used);
    std::vector<std::size_t> sizes(used);
    for (const Slots& party : parties) {
      std::vector<std::size_t> roomy;
      for (std::size_t pen = 0; pen < used; ++pen) {
        if (sizes[pen] + party.size() <= kPenSlots) roomy.push_back(pen);
      }
      if (roomy.empty()) return false;
      const std::size_t pen = AnyOf(roomy);
      loads[pen].push_back(&party);
      sizes[pen] += party.size();
    }
    for (std::size_t pen = 0; pen < used; ++pen) {
      _dice.Shuffle(loads[pen]);
      auto& slots = pens[pen].itemSlots;
      for (const Slots* party : loads[pen]) slots.insert(slots.end(), party->begin(), party->end());
      if (slots.size() == kPenSlots && LooksSorted(slots)) return false;
    }
    Boxes().insert(Boxes().end(), pens.begin(), pens.end());
    return true;
  }

  static bool LooksSorted(const Slots& slots) {
    return IsOneColor(slots) ||
           std::ranges::all_of(slots, [](const auto& slot) { return slot.HasElement(Kind::Covered); });
  }

  /// Swaps single animals between pens.
  void SplitRows() {
    const int swaps = _design.splitSwaps > 0 ? _design.splitSwaps : _design.flocks / 2;
    for (int swap = 0; swap < swaps; ++swap) {
      std::array<ItemSlotData*, 2> pair{};
      for (ItemSlotData*& animal : pair) {
        auto& slots = Pick(IsStockedPen)->itemSlots;
        animal = &slots[_dice.Range(0, static_cast<int>(slots.size()))];
      }
      if (IsPlain(*pair[0]) && IsPlain(*pair[1])) std::swap(*pair[0], *pair[1]);
    }
  }

  // Features that are laid over the deal.

  bool AddFeatures() {
    struct Step {
      Feature feature;
      bool (Stocker::*add)();
      /// A lock takes a whole pen out of play, so it comes once less.
      bool isLock = false;
    };
    // Locks come before what they must not shut away, and mystery hides whatever is still plain.
    constexpr std::array<Step, 9> kSteps{{
        {Feature::Passage, &Stocker::AddPassage, true},
        {Feature::GlassPen, &Stocker::AddGlassPen, true},
        {Feature::Crate, &Stocker::AddCrate, true},
        {Feature::Curtain, &Stocker::AddCurtain, true},
        {Feature::Padlock, &Stocker::AddPadlock, true},
        {Feature::Captured, &Stocker::AddCaptives},
        {Feature::Frozen, &Stocker::AddIce},
        {Feature::Rope, &Stocker::AddRope},
        {Feature::Mystery, &Stocker::AddMystery},
    }};
    for (const auto& [feature, add, isLock] : kSteps) {
      if (!_design.Has(feature)) continue;
      if (!(this->*add)()) return false;
      // Further helpings are welcome but not needed.
      for (int more = Helpings() - (isLock ? 1 : 0); more > 0; --more) (this->*add)();
    }
    if (_design.Has(Feature::Mystery)) ShroudMorePens();
    return true;
  }

  /// The colours that can be gathered before any lock has opened, were `shut` locked too.
  std::set<ItemColor> FreeColors(std::span<const ItemSlotData> shut) {
    std::set<ItemColor> colors(_colors.begin(), _colors.end());
    for (const ItemSlotData& slot : shut) colors.erase(slot.color);
    // No lock is laid on a barn, so its queue holds nothing back.
    for (const BoxData& box : Boxes()) DropHeldColors(colors, box, box.itemSlots);
    return colors;
  }

  /// A number of finished boxes that can be reached without the animals in `shut`; 0 when there is none.
  int ReachableCount(std::span<const ItemSlotData> shut) {
    const int reachable = std::min(static_cast<int>(FreeColors(shut).size()), kHighestCount);
    return reachable == 0 ? 0 : _dice.Range((reachable + 1) / 2, reachable + 1);
  }

  bool AddCountLock(BoxData* pen, BoxHolderType lock, int BoxData::* count) {
    if (!pen) return false;
    pen->*count = ReachableCount(pen->itemSlots);
    if (pen->*count == 0) return false;
    pen->boxElementKinds.push_back(lock);
    return true;
  }

  bool AddGlassPen() {
    return AddCountLock(Pick(IsStockedPen), BoxHolderType::Glass_Stall, &BoxData::unlockRequiredCount);
  }
  bool AddCrate() {
    return AddCountLock(Pick(IsStockedPen), BoxHolderType::Surprise_Crate, &BoxData::unlockRequiredCount);
  }

  /// Its glass covers the road, so no gate may stand across from it.
  bool AddPassage() {
    const auto hasOwnStretch = [this](const BoxData& pen) {
      return IsStockedPen(pen) && std::ranges::none_of(Boxes(), [&](const BoxData& other) {
               return &other != &pen && glm::distance(StopOf(other), StopOf(pen)) < kPenSize.x;
             });
    };
    return AddCountLock(Pick(hasOwnStretch), BoxHolderType::Passage, &BoxData::passageCount);
  }

  bool AddCurtain() {
    BoxData* pen = Pick(IsStockedPen);
    if (!pen || FreeColors(pen->itemSlots).empty()) return false;
    pen->unlockRequiredColors.push_back(AnyOf(FreeColors(pen->itemSlots)));
    pen->boxElementKinds.push_back(BoxHolderType::Curtain);
    return true;
  }

  bool AddPadlock() {
    const int row = _dice.Range(0, 3);
    BoxData* pen = Pick(IsStockedPen);
    BoxData* keeper = Pick([&](BoxData& box) { return &box != pen && HasPlainRows(box, row); });
    if (!pen || !keeper) return false;
    pen->boxElementKinds.push_back(BoxHolderType::PadLockHolder);
    pen->lockColor = kLockColors.at((_design.id + _locks++) % kLockColors.size());
    pen->durability = 1;
    ItemSlotData& bearer = RowsOf(*keeper, row)[_dice.Range(0, kRow)];
    bearer.elementKinds.push_back(Kind::KeyHolder);
    bearer.keyColor = pen->lockColor;
    return true;
  }

  /// A back row, whose colour has no other home.
  bool AddCaptives() {
    const auto hasHome = [this](ItemColor color) {
      return std::ranges::any_of(Boxes(), [color](const BoxData& box) {
        return box.lockedColor == color || (!box.itemSlots.empty() && box.itemSlots.front().color == color &&
                                            box.itemSlots.front().HasElement(Kind::Screw));
      });
    };
    BoxData* pen = Pick([&](BoxData& box) {
      return HasPlainRows(box, 0) && IsOneColor(RowsOf(box, 0)) && !hasHome(box.itemSlots.front().color);
    });
    if (!pen) return false;
    for (ItemSlotData& slot : RowsOf(*pen, 0)) slot.elementKinds.push_back(Kind::Screw);
    return true;
  }

  bool AddIce() {
    const int row = _dice.Range(0, 2);
    BoxData* pen = Pick([&](BoxData& box) { return HasPlainRows(box, 0, row + 1); });
    const int count = pen ? ReachableCount(RowsOf(*pen, 0, row + 1)) : 0;
    if (count == 0) return false;
    for (ItemSlotData& slot : RowsOf(*pen, row)) {
      slot.elementKinds.push_back(Kind::Frozen);
      slot.frozenDurability = count;
    }
    return true;
  }

  /// Two rows of different colours.
  bool AddRope() {
    const int row = _dice.Range(0, 3);
    BoxData* pen = Pick([&](BoxData& box) { return HasPlainRows(box, row, 2) && !IsOneColor(RowsOf(box, row, 2)); });
    if (!pen) return false;
    ++_ropes;
    for (ItemSlotData& slot : RowsOf(*pen, row, 2)) {
      slot.elementKinds.push_back(Kind::Connected);
      slot.connectedGroupId = _ropes;
    }
    return true;
  }

  /// The back rows of a pen or two, never as far as the leading row.
  bool AddMystery() {
    bool isAdded = false;
    for (int helping = Helpings(); helping > 0; --helping) {
      const int rows = _dice.Range(2, 4);
      BoxData* pen = Pick([&](BoxData& box) { return HasPlainRows(box, 0, rows) && !RowsOf(box, rows).empty(); });
      if (!pen) continue;
      for (ItemSlotData& slot : RowsOf(*pen, 0, rows)) slot.elementKinds.push_back(Kind::Mystery);
      isAdded = true;
    }
    return isAdded;
  }

  /// All but the leading row, up to the design's count, as far as there are pens to take them.
  void ShroudMorePens() {
    const auto isShrouded = [](const BoxData& box) {
      return std::ranges::any_of(box.itemSlots,
                                 [](const ItemSlotData& slot) { return slot.HasElement(Kind::Mystery); });
    };
    constexpr int kRows = 3;
    for (auto shrouded = std::ranges::count_if(Boxes(), isShrouded); shrouded < _design.shroudedPens; ++shrouded) {
      const int rows = kRows;
      BoxData* pen = Pick([&](BoxData& box) { return HasPlainRows(box, 0, rows) && !RowsOf(box, rows).empty(); });
      if (!pen) return;
      for (ItemSlotData& slot : RowsOf(*pen, 0, rows)) slot.elementKinds.push_back(Kind::Mystery);
    }
  }

  bool LeadWithMixedPen() {
    const auto lead = std::ranges::find_if(
        Boxes(), [](const BoxData& box) { return IsStockedPen(box) && !IsOneColor(box.itemSlots); });
    if (lead == Boxes().end()) return false;
    std::rotate(Boxes().begin(), lead, lead + 1);
    return true;
  }

  /// The first plain pen of plain animals past the lead, without a throw of the dice, so the rest of the deal stays
  /// as it would be.
  bool GivePlainPenItsKind() {
    if (_design.plainPenKind == BoxHolderType::Default) return true;
    const auto pen = std::find_if(std::next(Boxes().begin()), Boxes().end(), [](const BoxData& box) {
      return IsStockedPen(box) && std::ranges::all_of(box.itemSlots, IsPlain);
    });
    if (pen == Boxes().end()) return false;
    pen->holderType = _design.plainPenKind;
    return true;
  }

  const LevelDesign& _design;
  Random& _dice;
  VarUrizlevelData _level;
  /// The level's boxes while they are dealt; the record takes them once they are done.
  std::vector<BoxData> _boxes;
  std::vector<ItemColor> _colors;
  ItemColor _towelColor = ItemColor::None;
  int _locks = 0;
  int _ropes = 0;
};

}  // namespace

bool IsOpenPen(const BoxData& box) { return box.holderType == BoxHolderType::Default && box.boxElementKinds.empty(); }

ItemColor UnusedColor(const VarUrizlevelData& level) {
  std::set<ItemColor> used;
  for (const BoxData& box : level.PresentBoxes()) {
    used.insert(box.lockedColor);
    for (const auto* slots : {&box.itemSlots, &box.garageSlots}) {
      for (const ItemSlotData& slot : *slots) {
        used.insert(slot.color);
        used.insert(slot.coverColor);
      }
    }
  }
  for (const auto& [bold, lookAlike] : kPalette) {
    if (!used.contains(bold) && !used.contains(lookAlike)) return bold;
  }
  return ItemColor::None;
}

std::set<ItemColor> FreeColors(const VarUrizlevelData& level, const BoxData& shut) {
  std::set<ItemColor> colors;
  for (const BoxData& box : level.PresentBoxes()) {
    for (const auto* slots : {&box.itemSlots, &box.garageSlots}) {
      for (const ItemSlotData& slot : *slots) {
        if (!slot.IsEmpty() && slot.color != ItemColor::Glass) colors.insert(slot.color);
      }
    }
  }
  for (const auto* slots : {&shut.itemSlots, &shut.garageSlots}) {
    for (const ItemSlotData& slot : *slots) colors.erase(slot.color);
  }
  for (const BoxData& box : level.PresentBoxes()) {
    for (const auto* slots : {&box.itemSlots, &box.garageSlots}) DropHeldColors(colors, box, *slots);
  }
  return colors;
}

bool IsOneColor(std::span<const ItemSlotData> slots) {
  return std::ranges::all_of(slots, [&](const ItemSlotData& slot) { return slot.color == slots.front().color; });
}

std::optional<VarUrizlevelData> StockLevel(const LevelDesign& design, Random& dice) {
  return Stocker(design, dice).Stock();
}

}  // namespace zv::author
