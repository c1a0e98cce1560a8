#include "ui/animation/ui_effect_data.h"

#include <fmt/format.h>

namespace zv {
namespace {

/// With one decimal at most.
std::string Short(float number) { return fmt::format("{:g}", std::round(number * 10) / 10); }

std::string Short(Vec2 pair) { return fmt::format("({}, {})", Short(pair.x), Short(pair.y)); }

}  // namespace

std::string UIEffectData::SummaryLabel() const {
  const std::string time = Short(Duration) + "s";
  switch (type) {
    case TRIGGEREFFECT::Move:
      return fmt::format("[Move] {}  {}  {}", MoveType, time, EaseType);
    case TRIGGEREFFECT::Rotate:
      return fmt::format("[Rotate] z:{:.0f}°  {}", RotateTo.z, time);
    case TRIGGEREFFECT::Scale:
      return fmt::format("[Scale] {}→{}  {}", FromCurrent ? "cur" : Short(Vec2(ScaleFrom)), Short(Vec2(ScaleTo)), time);
    case TRIGGEREFFECT::Shake:
      return fmt::format("[Shake] str:{}  {}", Short(ShakeStrength), time);
    case TRIGGEREFFECT::Punch:
      return fmt::format("[Punch] {}  {}", Short(PunchDirection), time);
    case TRIGGEREFFECT::Fade:
      return fmt::format("[Fade] {}→{}  {}", FromCurrent ? "cur" : Short(FadeFrom), Short(FadeTo), time);
    case TRIGGEREFFECT::Color:
      return fmt::format("[Color] {}{}  {}", FromCurrent ? "cur→ " : "", time, EaseType);
    default:
      return NameOf(type);
  }
}

}  // namespace zv
