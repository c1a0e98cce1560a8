#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/tween/animation_curve.h"

namespace zv {

struct Sprite;

/// A number that each particle draws for itself: `{2, 5}`, or just `3`.
struct FloatRange {
  float min = 0;
  float max = 0;

  FloatRange(float value = 0) : min(value), max(value) {}
  FloatRange(float min, float max) : min(min), max(max) {}
};

/// What a `ParticleSystem` emits. Lengths are in its node's units (world units on the board, canvas units in the UI),
/// times in seconds, and angles in degrees counter-clockwise.
///
///     node.Add<ParticleSystem>(ParticleSettings{.sprites = {Art("Kit/star")}, .burst = 12, .speed = {300, 600}, .size
///     = 48});
struct ParticleSettings {
  /// Each particle takes one at random. With none they are plain squares.
  std::vector<const Sprite*> sprites;

  /// At the start of each cycle.
  int burst = 0;
  /// Each second.
  float rate = 0;
  /// For each unit that the node moves.
  float rateOverDistance = 0;
  /// Of one cycle of emission.
  float duration = 1;
  bool loop = false;
  /// Plays by itself whenever it is enabled.
  bool playOnEnable = false;

  FloatRange lifetime = 1;
  /// Particles start anywhere in a box of this size around the node, moved by up to `radius` along their direction.
  Vec2 box{0};
  float radius = 0;
  /// They head up to half of `spread` to either side of `direction`.
  float direction = 90;
  float spread = 360;
  FloatRange speed = 0;
  /// Downwards, in units a second squared.
  float gravity = 0;
  /// The rate at which speed dies away, each second.
  float drag = 0;

  /// The width; the height follows the sprite's shape.
  FloatRange size = 1;
  /// Multiplies the size, over a life from 0 to 1; empty for none.
  AnimationCurve sizeOverLife;
  FloatRange rotation = 0;
  /// Degrees a second.
  FloatRange spin = 0;
  /// Turns each particle's x axis to where it is heading, before `rotation`.
  bool alignToVelocity = false;

  /// Each particle takes one at random. With none they are white.
  std::vector<Color> colors;
  /// Multiplies the colour: stops spread evenly over the life. By default particles fade in their last third.
  std::vector<Color> colorOverLife{kWhite, kWhite, kWhite, kWhite.WithAlpha(0)};
  bool additive = false;

  /// Particles stay behind when the node moves on, in place of moving with it.
  bool worldSpace = false;
  bool realTime = false;
  int maxParticles = 500;
};

}  // namespace zv
