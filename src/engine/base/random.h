#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/math.h"

namespace zv {

/// A small generator that gives the same numbers for the same seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  /// The generator of the game's rules, seeded when the engine starts.
  static Random& Shared();
  /// The generator of particles, shakes and other decoration, kept apart so that looks never change an outcome.
  static Random& Cosmetic();
  static void SeedAll(std::uint64_t seed);

  std::uint64_t Next();
  /// From 0 up to, not including, 1.
  float Value();
  /// From `low` up to, not including, `high`; `low` when that range is empty.
  int Range(int low, int high);
  float Range(float low, float high);
  Vec2 InsideUnitCircle();

  template <class List>
  void Shuffle(List& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
      std::swap(list[last], list[Range(0, last + 1)]);
  }

 private:
  std::uint64_t _state;
};

}  // namespace zv
