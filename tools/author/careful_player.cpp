/*
 * Grades each tap by where its animals would go, then draws among those of the best grade. The
 * memory links successive calls, so one game needs its own, passed to each choice in turn.
 */
#include "author/careful_player.h"

#include <algorithm>
#include <vector>

#include "engine/base/random.h"

namespace zv::author {
namespace {

/// The lower, the better; `kBlind` for a tap that fills the road.
enum Use { kFinishes, kHouses, kHousesSome, kSafe, kBlind, kNone };

bool IsUndoing(const TapView& tap, const TapView& previous) {
  return tap.housed == tap.load && tap.destination >= 0 && tap.box == previous.destination &&
         tap.destination == previous.box;
}

Use UseOf(const TapView& tap, int roadRoom, const CarefulMemory& memory) {
  if (tap.onlyMoves || IsUndoing(tap, memory.previous) || std::ranges::count(memory.futile, tap.box) > 0) return kNone;
  // Filling the road exactly already counts: load 4 with 2 housed leaves 2 outside, which is
  // `kBlind` at room 2 but `kHousesSome` at room 3.
  if (tap.load - tap.housed >= roadRoom) return kBlind;
  if (tap.housed == tap.load) return tap.completes ? kFinishes : kHouses;
  return tap.housed > 0 ? kHousesSome : kSafe;
}

}  // namespace

int ChooseCarefully(std::span<const TapView> taps, int roadRoom, std::uint64_t board, CarefulMemory& memory,
                    Random& dice) {
  if (board != memory.before) {
    memory.futile.clear();
  } else if (memory.previous.load > 0) {
    // An unchanged signature means the last tap did nothing. A fresh memory has load 0, so its
    // default box 0 is not blamed.
    memory.futile.push_back(memory.previous.box);
  }
  std::vector<int> best;
  // Starting at the worst grade lets `kNone` taps tie, so only an empty `taps` leaves `best`
  // empty.
  Use bestUse = kNone;
  for (int index = 0; index < std::ssize(taps); ++index) {
    const Use use = UseOf(taps[index], roadRoom, memory);
    if (use < bestUse) {
      best.clear();
      bestUse = use;
    }
    if (use == bestUse) best.push_back(index);
  }
  if (best.empty()) return -1;
  const int choice = best[dice.Range(0, static_cast<int>(best.size()))];
  memory.previous = taps[choice];
  memory.before = board;
  return choice;
}

}  // namespace zv::author
