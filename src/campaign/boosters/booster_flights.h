#pragma once

#include "core/types/booster_type.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace zv {

class BoosterButton;
class Node;
class ZizoVazaPathCounterDisplay;

// What flies to and from the booster bar.

/// How a newly unlocked booster flies in to its button: it grows, waits, then shrinks on its way down, along a path
/// whose height the curve gives (1 at the start, 0 on the button), and the button's icon bounces when it lands.
struct BoosterRevealTuning {
  float phase1Duration = 0.3f;
  Vec3 flyStartScale{0.4f};
  Vec3 flyPhase1Scale{1.2f};
  Ease flyPhase1Ease = Ease::OutBack;
  float delay = 0.2f;
  float phase2Duration = 0.5f;
  Vec3 flyEndScale{0.5f};
  Ease flyPhase2ScaleEase = Ease::InQuad;
  AnimationCurve flyTrajectoryCurve = AnimationCurve::Linear(0, 1, 1, 0);
  float bounceDuration = 0.4f;
  Vec3 bounceStrength{0.5f};
  int bounceVibrato = 2;
  float bounceElasticity = 0.5f;
};

/// A copy of a new booster, made under `parent`, grows at `startPoint` (at the button's icon without one), drops onto
/// its button and opens it.
void FlyInNewBooster(BoosterButton& button, Node& parent, const Node* startPoint, const BoosterRevealTuning& tuning,
                     Action onDone);

/// Bought boosters fly to their button, which takes no taps until the first has landed. `onEachArrived` runs `count`
/// times, also when the level is left meanwhile.
void FlyBoughtBoosters(BoosterType type, int count, Action onEachArrived);

/// "+2" flies from a world position to the counter, which shows its new capacity when that lands.
void FlyExtraCapacity(int amount, Vec2 from, ZizoVazaPathCounterDisplay& counter);

}  // namespace zv
