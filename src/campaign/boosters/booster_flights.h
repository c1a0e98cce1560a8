#pragma once

#include "campaign/boosters/booster_type.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace zv {

class BoosterButton;
class Node;
class ZizoVazaPathCounterDisplay;

// What flies to and from the booster bar.

/// A new booster grows in the middle of `stage`, drops onto its button and opens it.
void FlyInNewBooster(BoosterButton& button, Node& stage, Action onDone);

/// Bought boosters fly to their button, which takes no taps until the first has landed. `onEachArrived` runs `count`
/// times, also when the level is left meanwhile.
void FlyBoughtBoosters(BoosterType type, int count, Action onEachArrived);

/// "+2" flies from a world position to the counter, which shows its new capacity when that lands.
void FlyExtraCapacity(int amount, Vec2 from, ZizoVazaPathCounterDisplay& counter);

}  // namespace zv
