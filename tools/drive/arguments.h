#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace zv {

/// Reads a command's line from left to right. Whatever is missing or malformed is a `DriveError`.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return _rest.empty(); }
  /// Up to the next blank, or whatever stands between double quotes.
  std::string Word();
  /// All that is left, less any double quotes around it.
  std::string Text();
  int Count();
  /// With a sign or without.
  double Number();
  /// Not negative.
  float Seconds();
  /// Whether a pair of numbers comes next.
  bool HasPoint() const;
  /// A script's X and Y, which are a screenshot's pixels from its top left, as a screen point.
  Vec2 Point();
  /// "on" or "off".
  bool Switch();
  /// Throws when anything is left.
  void End() const;

 private:
  std::string_view _rest;
};

/// Takes a screen point to a screenshot's pixels, and back.
Vec2 FlipY(Vec2 point);

}  // namespace zv
