#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "author/model_players.h"
#include "board/level/level_enums.h"
#include "core/types/difficulty_type.h"
#include "engine/values/enum.h"

namespace zv::author {

/// The last four are tunnels and the others loops; road_shapes.cpp describes each.
ZV_ENUM(Shape, Paddock, Kite, Octagon, Hourglass, Comb, Corner, Boot, Avenue, Courtyard, Island, Mushroom, Terrace,
        Lane, Horseshoe, Switchback, Serpent);

/// What a level can hold besides plain pens and animals, in the order in which the campaign brings them in.
ZV_ENUM(Feature, SparePen, Mystery, ColoredPen, Curtain, Barn, GlassPen, Frozen, Padlock, Pond, Towel, Cart, Crate,
        Captured, Rope, GlassAnimal, Passage);

/// How finely the colours are mixed: in blocks of four, in rows of two, or with some rows split.
enum class Grain { Blocks, Rows, Split };

/// A band of the share of games that a player wins at the first try, without a booster.
struct WinRate {
  float low = 0;
  float high = 1;
};

/// What a level is meant to be. Any number of levels fit one design; `LevelMaker` finds one.
struct LevelDesign {
  int id = 0;
  Shape shape = Shape::Paddock;
  /// Pens, ponds and barns, without the spare pen of a revive.
  int boxes = 0;
  /// Flocks of eight animals, each of which fills one box in the end.
  int flocks = 0;
  Grain grain = Grain::Rows;
  std::vector<Feature> features = {};
  /// For `calibration`.
  WinRate winRate = {};
  /// Animals placed by hand, in place of a random deal: a text for each pen, from its back to its gate, with the
  /// initials of Red, Blue, Green, Yellow, Cyan and Purple.
  std::vector<std::string_view> pens = {};
  /// The road gets more places than this only when the win rate needs them. Even, or 0 for the least that the
  /// calibration tries.
  int leastCapacity = 0;
  DifficultyType difficulty = DifficultyType::normal;
  /// The kind of one plain pen, when it is not `Default`: a kind that is built and played like a plain pen.
  BoxHolderType plainPenKind = BoxHolderType::Default;
  /// The player whose wins `winRate` counts. The opening levels were made for the random one.
  Player calibration = Player::Careful;
  /// With `Grain::Split`, how many times two single animals of different pens change places; 0 for half the flocks.
  int splitSwaps = 0;
  /// With `Feature::Mystery`, the fewest pens whose back rows are shrouded; 0 for what the dice give.
  int shroudedPens = 0;

  bool Has(Feature feature) const { return std::ranges::count(features, feature) > 0; }
};

}  // namespace zv::author
