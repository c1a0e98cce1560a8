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

Use UseOf(const TapView& tap, int roadRoom, const TapView& previous) {
  if (tap.onlyMoves || IsUndoing(tap, previous)) return kNone;
  if (tap.load - tap.housed >= roadRoom) return kBlind;
  if (tap.housed == tap.load) return tap.completes ? kFinishes : kHouses;
  return tap.housed > 0 ? kHousesSome : kSafe;
}

}  // namespace

int ChooseCarefully(std::span<const TapView> taps, int roadRoom, const TapView& previous, Random& dice) {
  std::vector<int> best;
  Use bestUse = kNone;
  for (int index = 0; index < std::ssize(taps); ++index) {
    const Use use = UseOf(taps[index], roadRoom, previous);
    if (use < bestUse) {
      best.clear();
      bestUse = use;
    }
    if (use == bestUse) best.push_back(index);
  }
  return best.empty() ? -1 : best[dice.Range(0, static_cast<int>(best.size()))];
}

}  // namespace zv::author
