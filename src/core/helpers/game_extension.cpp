/*
 * Formats numbers and versions, and works out positions for scroll views and sheets. The methods
 * are independent of each other, except that the version check compares two bundle codes. No state
 * is kept apart from the decimal separator, which is looked up once.
 */
#include "core/helpers/game_extension.h"

#include <array>
#include <locale>
#include <utility>

#include "core/helpers/scroll_rect_extension.h"
#include "engine/scene/node.h"
#include "engine/values/text.h"
#include "platform/device_info.h"
#include "platform/platform.h"

namespace zv {

std::string GameExtension::FormatNumber(std::int64_t number) {
  constexpr int kGroupSize = 3;
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so an inserted dot never shifts a position still to come: 1234567 takes
  // dots at 4 and 1. For -123456 the loop stops at 1, just behind the sign, and gives "-123.456".
  for (int at = static_cast<int>(text.size()) - kGroupSize; at > firstDigit; at -= kGroupSize) text.insert(at, ".");
  return text;
}

char GameExtension::DecimalSeparator() {
  static const char separator = [] {
    try {
      return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
      return '.';  // the environment names a locale this system does not have
    }
  }();
  return separator;
}

int GameExtension::GetBundleCode(std::string_view version) {
  constexpr std::array<std::int64_t, 3> kWeights{10000, 1000, 10};
  if (version.empty()) return 0;

  const std::vector<std::string> parts = Split(version, '.');
  std::int64_t code = 0;
  for (std::size_t i = 0; i < kWeights.size(); ++i) {
    const std::optional<int> part = i < parts.size() ? ParseInt(parts[i]) : std::nullopt;
    if (part) code += *part * kWeights[i];
    // "1.2.3" adds 10000, 2000 and 30 to make 12030. "1.2" throws at the third step, as it has no
    // part there. The sum is 64-bit, so it can be tested against the int range before the cast.
    if (!part || !std::in_range<int>(code)) throw std::invalid_argument(fmt::format("{:?} is not a version", version));
  }
  return static_cast<int>(code);
}

bool GameExtension::CheckVersion(std::string_view version) {
  return GetBundleCode(version) >= GetBundleCode(Platform::Get().Device().AppVersion);
}

void GameExtension::ScrollSetUp(ScrollView& view, float verticalPosition) {
  ScrollRectExtension::ScrollSetUp(view, ScrollDirection::VERTICAL, verticalPosition);
}

void GameExtension::ScrollToTop(ScrollView& view, float duration) {
  constexpr float kMiddle = 0.5f;
  view.ScrollTo(view.GetAxis() == Axis::Vertical ? 0 : view.ScrollSize() * kMiddle, duration);
}

Vec3 GameExtension::ToPosition(SheetAlignment alignment, const Node& rect) {
  const Vec2 size = rect.Size();
  const float z = rect.LocalPosition().z;
  switch (alignment) {
    case SheetAlignment::Left:
      return {-size.x, 0, z};
    case SheetAlignment::Top:
      return {0, size.y, z};
    case SheetAlignment::Right:
      return {size.x, 0, z};
    case SheetAlignment::Bottom:
      return {0, -size.y, z};
    case SheetAlignment::Center:
      return {0, 0, z};
  }
  // Reached only by a value outside the enumerators.
  return Vec3(0);
}

}  // namespace zv
