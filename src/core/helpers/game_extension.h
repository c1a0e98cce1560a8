#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace zv {

class Node;
class ScrollView;

enum class SheetAlignment { Left, Top, Right, Bottom, Center };

/// Numbers and versions as the game writes and compares them.
class GameExtension {
 public:
  /// "1.234.567".
  static std::string FormatNumber(std::int64_t number);
  /// Rounded to a whole number first.
  static std::string FormatNumber(std::floating_point auto number) { return FormatNumber(std::llround(number)); }
  /// The decimal separator of the device's number format: that of the user's locale, or '.' when it has none.
  static char DecimalSeparator();

  /// "a.b.c" as a * 10000 + b * 1000 + c * 10, and 0 for an empty text. Throws `std::invalid_argument` for any other.
  static int GetBundleCode(std::string_view version);
  /// Whether `version` is the app's own or a later one.
  static bool CheckVersion(std::string_view version);

  /// Holds a vertical list still at `verticalPosition` (1 is the top), until it is enabled again.
  static void ScrollSetUp(ScrollView& view, float verticalPosition);
  /// Glides to the top of a vertical list, or to the middle of a horizontal one.
  static void ScrollToTop(ScrollView& view, float duration);

  /// Where a sheet on that side waits to slide in.
  static Vec3 ToPosition(SheetAlignment alignment, const Node& rect);
};

}  // namespace zv
