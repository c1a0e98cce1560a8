/*
 * Draws numbers, ranges and points from a 64-bit state that `Next` steps and mixes. The two shared
 * generators live in the current `ProcessState`, with fixed seeds until `SeedAll` replaces them.
 */
#include "engine/base/random.h"

#include "engine/base/process_state.h"

namespace zv {

Random& Random::Shared() {
  static const Owned<Random> shared{Random(0)};
  return *shared;
}

Random& Random::Cosmetic() {
  static const Owned<Random> cosmetic{Random(1)};
  return *cosmetic;
}

void Random::SeedAll(std::uint64_t seed) {
  Shared() = Random(seed);
  // The complement differs from every seed, so the two generators never start from the same state.
  Cosmetic() = Random(~seed);
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t z = _state += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

// A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to it.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the span of two ints can exceed an `int`.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float low, float high) { return LerpUnclamped(low, high, Value()); }

Vec2 Random::InsideUnitCircle() {
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

}  // namespace zv
