#include "author/campaign_plan.h"

#include <array>
#include <utility>

#include "author/road_shapes.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

using enum Shape;
using enum Feature;
using enum Grain;

/// From here on, a revive can bring a spare pen.
constexpr int kFirstSparePenLevel = 6;

/// The levels before it were made for a random player, and keep that calibration.
constexpr int kFirstCarefulLevel = 15;

/// The careful player's wins: normal levels at least 85 %, hard ones 35 to 60 % and extreme ones 10 to 30 %, each
/// band a little inside its aim for the noise of the count.
constexpr WinRate kSafe{0.97f, 1};
constexpr WinRate kEasy{0.95f, 1};
constexpr WinRate kLesson{0.92f, 1};
constexpr WinRate kFair{0.91f, 0.99f};
constexpr WinRate kFirm{0.88f, 0.96f};
constexpr WinRate kHard{0.38f, 0.57f};
constexpr WinRate kExtreme{0.12f, 0.28f};

/// The same bands for the random player, on which the first levels were made.
WinRate OnRandomPlayer(WinRate careful) {
  constexpr std::array<std::pair<WinRate, WinRate>, 7> kBands{{
      {kSafe, {0.9f, 1}},
      {kEasy, {0.78f, 0.95f}},
      {kLesson, {0.6f, 1}},
      {kFair, {0.66f, 0.82f}},
      {kFirm, {0.56f, 0.7f}},
      {kHard, {0.15f, 0.3f}},
      {kExtreme, {0.01f, 0.065f}},
  }};
  const auto row = std::ranges::find_if(
      kBands, [&](const auto& band) { return band.first.low == careful.low && band.first.high == careful.high; });
  return row->second;
}

/// Each feature comes first alone on a small, forgiving board, then with one that the player knows.
const std::vector<LevelDesign>& Opening() {
  static const std::vector<LevelDesign> designs{
      // Like joins like: the tutorial points at the first pen, whose animals run to their own kind.
      {2, Paddock, 4, 3, Blocks, {}, kSafe, {"GGGGYYYY", "YYYY", "BBBBGGGG", "BBBB"}},
      // An empty pen takes anyone, and a pen can be dug out in several taps.
      {3, Kite, 5, 3, Blocks, {}, kSafe, {"RRRRBBYY", "YYYYRRBB", "BBBBYYRR", "", ""}},
      // Animals with nowhere to go wait on the road. Extra capacity arrives, and the road is short of places.
      {4, Comb, 4, 3, Blocks, {}, kLesson, {"GGGGRRPP", "PPPPGGRR", "RRRRPPGG", ""}, 6},
      {5, Octagon, 6, 4, Rows, {}, kSafe},
      // The first board that can well jam, with the spare pen as the way out.
      {6, Corner, 5, 4, Rows, {}, kEasy},
      // The first tunnel.
      {7, Switchback, 6, 4, Rows, {}, kSafe},
      // Shuffle arrives: every pen is well mixed.
      {8, Hourglass, 6, 5, Rows, {}, kEasy},
      {9, Boot, 6, 4, Blocks, {Mystery}, kSafe},
      {10, Serpent, 7, 6, Rows, {Mystery}, kFair},
      {11, Kite, 5, 4, Rows, {ColoredPen}, kSafe},
      // Undo arrives: the first pen's ducks have nowhere to go, so letting them out is a slip worth taking back.
      {12, Paddock, 6, 5, Rows, {}, kLesson, {"RRBBGGYY", "YYPPRR", "GGYYBB", "BBRRYYPP", "PPGGRR", "BBPPGG"}, 12},
      {13, Comb, 6, 4, Blocks, {Curtain}, kSafe},
      {14, Lane, 8, 6, Rows, {Curtain, ColoredPen}, kFair},
      {15, Paddock, 8, 7, Rows, {Mystery}, kHard},
      // The magnet arrives.
      {16, Corner, 7, 6, Rows, {}, kEasy},
      {17, Octagon, 6, 4, Blocks, {Barn}, kSafe},
      {18, Island, 8, 6, Rows, {Barn, Mystery}, kFair},
      {19, Serpent, 8, 7, Rows, {Curtain}, kFirm},
      {20, Avenue, 10, 9, Rows, {Mystery, Curtain}, kExtreme},
      {21, Paddock, 6, 4, Blocks, {GlassPen}, kSafe},
      {22, Horseshoe, 9, 6, Rows, {GlassPen, Barn}, kFair},
      {23, Switchback, 6, 4, Blocks, {Frozen}, kSafe},
      {24, Hourglass, 8, 6, Rows, {Frozen, ColoredPen}, kFair},
      {25, Mushroom, 9, 8, Rows, {GlassPen, Mystery}, kHard},
      {26, Corner, 6, 4, Blocks, {Padlock}, kSafe},
      {27, Lane, 8, 6, Rows, {Padlock, Mystery}, kFair},
      {28, Kite, 7, 5, Blocks, {Pond}, kSafe},
      {29, Boot, 8, 6, Rows, {Pond, Curtain}, kFirm},
      {30, Courtyard, 10, 9, Rows, {Padlock, Frozen}, kExtreme},
      {31, Octagon, 6, 4, Blocks, {Towel}, kSafe},
      {32, Island, 9, 6, Rows, {Towel, Barn}, kFair},
      {33, Comb, 6, 4, Blocks, {Cart}, kSafe},
      {34, Serpent, 8, 6, Rows, {Cart, GlassPen}, kFair},
      {35, Terrace, 11, 9, Rows, {Pond, Mystery}, kHard},
      {36, Paddock, 8, 6, Rows, {Cart, ColoredPen}, kEasy},
      {37, Switchback, 6, 4, Blocks, {Crate}, kSafe},
      {38, Mushroom, 9, 7, Rows, {Crate, Frozen}, kFair},
      {39, Hourglass, 8, 7, Split, {}, kFirm},
      {40, Horseshoe, 11, 9, Rows, {Barn, Cart, Crate}, kExtreme},
      {41, Paddock, 6, 4, Blocks, {Captured}, kSafe},
      {42, Corner, 8, 6, Rows, {Captured, Padlock}, kFair},
      {43, Kite, 7, 5, Rows, {Rope}, kSafe},
      {44, Lane, 9, 7, Rows, {Rope, Curtain}, kFirm},
      {45, Avenue, 10, 8, Rows, {Towel, Captured}, kHard},
      {46, Boot, 8, 6, Rows, {Rope, Pond}, kEasy},
      {47, Octagon, 6, 4, Blocks, {GlassAnimal}, kSafe},
      {48, Island, 10, 7, Rows, {GlassAnimal, Barn}, kFair},
      {49, Serpent, 9, 7, Rows, {Cart, Mystery}, kFirm},
      {50, Courtyard, 12, 10, Split, {Rope, GlassPen, Frozen}, kExtreme},
      {51, Paddock, 7, 5, Blocks, {Passage}, kSafe},
      {52, Comb, 7, 5, Rows, {Passage, ColoredPen}, kEasy},
      {53, Mushroom, 10, 7, Rows, {Passage, Barn}, kFair},
      {54, Hourglass, 8, 6, Rows, {GlassAnimal, Padlock}, kFirm},
      {55, Horseshoe, 11, 9, Rows, {Passage, Cart, Mystery}, kHard},
      {56, Octagon, 7, 5, Rows, {Towel, ColoredPen}, kEasy},
      {57, Terrace, 11, 8, Rows, {Crate, Pond}, kFair},
      {58, Corner, 9, 7, Rows, {Captured, Rope}, kFair},
      {59, Lane, 10, 8, Split, {Frozen, Curtain}, kFirm},
      {60, Avenue, 14, 11, Rows, {Barn, Padlock, Passage, Mystery}, kExtreme},
  };
  return designs;
}

DifficultyType DifficultyOf(int levelId) {
  if (levelId < 15 || levelId % 5 != 0) return DifficultyType::normal;
  return levelId % 10 == 0 ? DifficultyType::extreme : DifficultyType::hard;
}

/// Levels climb in fives: a breather, three that tighten, and a hard or extreme one.
int StepOf(int levelId) { return (levelId - 1) % 5; }

WinRate WinRateOf(int levelId) {
  constexpr std::array kSawTooth{kEasy, kFair, kFair, kFirm, kHard};
  return DifficultyOf(levelId) == DifficultyType::extreme ? kExtreme : kSawTooth[StepOf(levelId)];
}

/// Deals a shuffled pack again and again, so that every card comes round at an even pace.
template <class Card>
Card Dealt(int turn, int packSize, std::uint64_t seed) {
  std::vector<int> pack;
  pack.reserve(static_cast<std::size_t>(std::max(packSize, 0)));
  for (int card = 0; card < packSize; ++card) pack.push_back(card);
  Random(seed + turn / packSize).Shuffle(pack);
  return static_cast<Card>(pack[turn % packSize]);
}

std::vector<Feature> DrawFeatures(int levelId, int draft, int count, Random& dice) {
  constexpr int kKinds = static_cast<int>(Passage);
  const auto pastSparePen = [](int kind) { return static_cast<Feature>(kind + 1); };
  std::vector<Feature> features;
  if (draft == 0) features.push_back(pastSparePen(Dealt<int>(levelId, kKinds, 7000)));
  while (std::ssize(features) < count) {
    const Feature feature = pastSparePen(dice.Range(0, kKinds));
    if (std::ranges::count(features, feature) == 0) features.push_back(feature);
  }
  return features;
}

/// The holder kinds that are built like a plain pen, each given to one pen of a level whose pens are all plain, so
/// that the campaign holds every kind.
constexpr std::array<std::pair<int, BoxHolderType>, 2> kPlainPenKinds{{
    {71, BoxHolderType::Cache},
    {171, BoxHolderType::KeyHolderUnit},
}};

BoxHolderType PlainPenKindOf(int levelId) {
  const auto row = std::ranges::find(kPlainPenKinds, levelId, &std::pair<int, BoxHolderType>::first);
  return row != kPlainPenKinds.end() ? row->second : BoxHolderType::Default;
}

/// Now and then an extreme level is followed by a tiny one.
bool IsMiniature(int levelId) { return levelId % 50 == 21; }

LevelDesign Miniature(int levelId) {
  const int boxes = 3 + levelId / 50 % 2;
  return {levelId, Paddock, boxes, boxes - 1, Split, {}, kLesson};
}

LevelDesign Draw(int levelId, int draft) {
  if (IsMiniature(levelId)) return Miniature(levelId);
  constexpr int kShapes = static_cast<int>(Serpent) + 1;
  constexpr int kSmallestPeak = 9;
  constexpr int kLevelsPerTier = 170;
  Random dice(static_cast<std::uint64_t>(levelId) * 1000 + draft);
  const int step = StepOf(levelId);
  const bool isPeak = DifficultyOf(levelId) != DifficultyType::normal;

  LevelDesign design{.id = levelId, .shape = Dealt<Shape>(levelId, kShapes, 9000), .winRate = WinRateOf(levelId)};
  while (isPeak && BoxRangeOf(design.shape).most < kSmallestPeak) {
    design.shape = static_cast<Shape>(dice.Range(0, kShapes));
  }
  // Boards grow along the tooth, and a little along the campaign.
  const auto [fewest, most] = BoxRangeOf(design.shape);
  const int tier = levelId / kLevelsPerTier;
  design.boxes =
      std::clamp(5 + step + tier + dice.Range(0, 5), isPeak ? std::max(fewest, kSmallestPeak) : fewest, most);
  const int featureCount = 1 + (step + tier + dice.Range(0, 3)) / 3;
  design.features = DrawFeatures(levelId, draft, std::min(featureCount, design.boxes / 3), dice);

  // Big boards that are no peak get more room. A barn is home to no flock, so it cannot be the only empty box.
  const int emptyBoxes = design.boxes >= 9 && !isPeak ? dice.Range(1, 3) + design.boxes / 13 : 1;
  design.flocks = design.boxes - std::max(emptyBoxes, design.Has(Barn) ? 2 : 0) - (design.Has(GlassAnimal) ? 1 : 0);
  design.grain = step > 1 && dice.Range(0, 4) < tier + 1 ? Split : Rows;
  return design;
}

/// A peak of the planned size is mostly too roomy for the careful player to lose, once the road is long enough for a
/// random player to win now and then. It gets two boxes and two flocks fewer, and each further draft one more, on a
/// shape that takes them, while the flocks leave room for the features.
void Shrink(LevelDesign& design, int draft) {
  constexpr int kFewestBoxes = 5;
  constexpr int kFewestFlocks = 3;
  const int fewestFlocks = std::max(kFewestFlocks, static_cast<int>(std::ssize(design.features)) + 2);
  const int cut = std::clamp(std::min(design.boxes - kFewestBoxes, design.flocks - fewestFlocks), 0, draft + 2);
  if (cut == 0) return;
  design.boxes -= cut;
  design.flocks -= cut;
  std::vector<Shape> shapes;
  for (const Shape shape : EnumValues<Shape>()) {
    const auto [fewest, most] = BoxRangeOf(shape);
    if (fewest <= design.boxes && design.boxes <= most) shapes.push_back(shape);
  }
  const auto [fewest, most] = BoxRangeOf(design.shape);
  if (design.boxes < fewest) design.shape = shapes.at((design.id + draft) % shapes.size());
}

/// A peak for a player who plans, which would otherwise be won nearly always where chance alone wins now and then. Its
/// pens hide their back rows, which no plan sees through. Even drafts are smaller boards (see `Shrink`), which a
/// random player wins on shorter roads; odd ones keep the design's size and squeeze it otherwise, taking turns: twice
/// the split animals, or no spare home, so that every pen starts full and animals wait on the road until one is dug
/// out.
void Squeeze(LevelDesign& design, int draft) {
  if (draft % 2 == 0) {
    Shrink(design, draft / 2);
  } else if (draft % 4 == 1) {
    design.splitSwaps = design.flocks;
  } else {
    // A barn holds animals but is home to none; a pond and a coloured pen are homes that start empty.
    const int emptyHomes =
        std::max(design.Has(Barn) ? 1 : 0, (design.Has(Pond) ? 1 : 0) + (design.Has(ColoredPen) ? 1 : 0));
    design.flocks = design.boxes - emptyHomes - (design.Has(GlassAnimal) ? 1 : 0);
  }
  design.shroudedPens = design.boxes;
}

}  // namespace

LevelDesign DesignOf(int levelId, int draft) {
  const auto row = std::ranges::find(Opening(), levelId, &LevelDesign::id);
  LevelDesign design = row != Opening().end() ? *row : Draw(levelId, draft);
  design.difficulty = DifficultyOf(levelId);
  if (design.difficulty != DifficultyType::normal && levelId >= kFirstCarefulLevel) {
    // A player who plans wins small, tidy boards always: its peaks keep their size, mix their colours finely and hide
    // some animals, which it cannot see through and counting does not settle.
    design.calibration = Player::Strong;
    design.grain = Grain::Split;
    if (!design.Has(Mystery)) design.features.push_back(Mystery);
    Squeeze(design, draft);
  }
  design.plainPenKind = PlainPenKindOf(levelId);
  if (levelId >= kFirstSparePenLevel) design.features.push_back(SparePen);
  if (levelId < kFirstCarefulLevel) {
    design.calibration = Player::Random;
    design.winRate = OnRandomPlayer(design.winRate);
  }
  return design;
}

}  // namespace zv::author
