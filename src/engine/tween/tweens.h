#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"

namespace zv {

class CanvasGroup;
class Drawable;
class Image;
class Node;

/// The ways to start a tween. The first argument is always its target.
namespace tween {

// Any value. `set` is never called once `target` is destroyed, so it may capture that.

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Tracked& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
Tween Value(const Tracked& target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
Tween Value(const Tracked& target, Color from, Color to, float seconds, std::function<void(Color)> set);
Tween DelayedCall(const Tracked& target, float seconds, Action callback);

// The pose. A `Vec2` leaves z alone, as a single axis does the others.

Tween Move(Node& node, Vec3 to, float seconds);
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveZ(Node& node, float to, float seconds);
Tween LocalMove(Node& node, Vec3 to, float seconds);
Tween LocalMove(Node& node, Vec2 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween AnchoredMove(Node& node, Vec2 to, float seconds);
Tween AnchoredMoveX(Node& node, float to, float seconds);
Tween AnchoredMoveY(Node& node, float to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);
/// The local rotation, by the plain difference of the angles: 720 is two turns.
Tween Rotate(Node& node, float toDegrees, float seconds);
/// The local rotation, the shortest way round.
Tween RotateShortest(Node& node, float toDegrees, float seconds);
Tween Size(Node& node, Vec2 to, float seconds);

// Looks.

Tween Fade(CanvasGroup& group, float toAlpha, float seconds);
Tween Fade(Drawable& drawable, float toAlpha, float seconds);
Tween Tint(Drawable& drawable, Color to, float seconds);
Tween Fill(Image& image, float toAmount, float seconds);

// A punch swings out by `strength` and dies away; a shake jitters in random directions and dies away. Both end where
// they began, also when one starts while another is under way. `frequency` is in swings a second, and there is at least
// one swing. `elasticity` is how far a punch swings back past its start, from 0 to 1. `randomness` is how many degrees
// a shake may stray from plain to and fro.

Tween PunchPosition(Node& node, Vec3 strength, float seconds, float frequency = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec3 strength, float seconds, float frequency = 10, float elasticity = 1);
Tween PunchScale(Node& node, float strength, float seconds, float frequency = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float seconds, float frequency = 10, float elasticity = 1);
Tween ShakePosition(Node& node, Vec3 strength, float seconds, float frequency = 10, float randomness = 90);
Tween ShakePosition(Node& node, float strength, float seconds, float frequency = 10, float randomness = 90);
Tween ShakeScale(Node& node, Vec3 strength, float seconds, float frequency = 10, float randomness = 90);
Tween ShakeRotation(Node& node, float degrees, float seconds, float frequency = 10, float randomness = 90);

/// Hops to a world position from where the node is now. Each hop peaks `height` above the higher of its two ends;
/// `ease` is for the way across.
Sequence Jump(Node& node, Vec3 to, float height, int hops, float seconds, Ease ease = Ease::Linear);

enum class PathShape { Straight, Smooth };
/// Moves through world positions at an even pace (before easing), from where the node is now.
Tween Path(Node& node, std::vector<Vec3> waypoints, float seconds, PathShape shape = PathShape::Straight);

}  // namespace tween
}  // namespace zv
