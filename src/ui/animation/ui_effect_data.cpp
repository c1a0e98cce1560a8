/*
 * Formats an effect as one line, with a layout for each type and with shortened numbers.
 */
#include "ui/animation/ui_effect_data.h"

#include <fmt/format.h>

namespace zv {
namespace {

/// With one decimal at most, halves away from zero, and in full however large.
std::string Short(float number) {
  // Widened first, so that multiplying a huge float by ten cannot overflow. 0.25 becomes 3 tenths
  // and gives "0.3", while 2 gives "2.0" and is cut to "2".
  const double tenths = std::round(static_cast<double>(number) * 10);
  // Also catches negative zero: -0.04 rounds to it, and would otherwise come out as "-0".
  if (tenths == 0) return "0";
  std::string text = fmt::format("{:.1f}", tenths / 10);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

std::string Short(Vec2 pair) { return fmt::format("({}, {})", Short(pair.x), Short(pair.y)); }

}  // namespace

std::string UIEffectData::SummaryLabel() const {
  const std::string time = Short(Duration) + "s";
  switch (type) {
    case TRIGGEREFFECT::Move:
      return fmt::format("[Move] {}  {}  {}", MoveType, time, EaseType);
    case TRIGGEREFFECT::Rotate:
      // Whole degrees, so 89.6 shows as 90.
      return fmt::format("[Rotate] z:{}°  {}", std::lround(RotateTo.z), time);
    case TRIGGEREFFECT::Scale:
      return fmt::format("[Scale] {}→{}  {}", FromCurrent ? "cur" : Short(Vec2(ScaleFrom)), Short(Vec2(ScaleTo)), time);
    case TRIGGEREFFECT::Shake:
      return fmt::format("[Shake] str:{}  {}", Short(ShakeStrength), time);
    case TRIGGEREFFECT::Punch:
      return fmt::format("[Punch] {}  {}", Short(PunchDirection), time);
    case TRIGGEREFFECT::Fade:
      return fmt::format("[Fade] {}→{}  {}", FromCurrent ? "cur" : Short(FadeFrom), Short(FadeTo), time);
    case TRIGGEREFFECT::Color:
      // The colors themselves are left out. Only a start from the current value is marked.
      return fmt::format("[Color] {}{}  {}", FromCurrent ? "cur→ " : "", time, EaseType);
    default:
      // `Nothing` ends up here and shows just its name.
      return NameOf(type);
  }
}

}  // namespace zv
