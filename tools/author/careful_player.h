#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zv {
class Random;
}

namespace zv::author {

/// What a player who looks before tapping sees of one tap on a settled board: the animals that would come out, and the
/// pens that would take them at once. Places are counted on the road and in pens alike, two for an animal with a cart.
struct TapView {
  int box = 0;
  /// The places that the animals which would come out take on the road.
  int load = 0;
  /// Of those, the places that a pen would take at once: one of their colour, or an empty one.
  int housed = 0;
  /// A pen would be full and sorted after them.
  bool completes = false;
  /// They would all come back to their box or, when they are all that it holds, go to a plain empty pen: the board
  /// would be as it was.
  bool onlyMoves = false;
  /// The box that the first of them would go to, or -1.
  int destination = -1;
};

/// What the careful player remembers of its game.
struct CarefulMemory {
  /// The last tap.
  TapView previous;
  /// The board before it, by a signature that the board gives.
  std::uint64_t before = 0;
  /// Boxes whose taps left the board as it was, since it last changed.
  std::vector<int> futile;
};

/// The careful player's choice among the taps that would let an animal out, given the free places on the road: first a
/// tap that finishes a pen, then one whose animals all find a pen, then one whose animals partly do, each without
/// filling the road; then any tap that leaves the road room; then any that fills it; and last a tap that changes
/// nothing, or sends straight back the animals that the previous tap brought, or was seen to change nothing. Ties go
/// to the dice. Gives an index into `taps`, or -1 when it is empty. `board` is a signature of the board as it is.
int ChooseCarefully(std::span<const TapView> taps, int roadRoom, std::uint64_t board, CarefulMemory& memory,
                    Random& dice);

}  // namespace zv::author
