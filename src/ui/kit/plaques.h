#pragma once

#include "ui/kit/basics.h"

namespace zv::kit {

/// A plate with a text on it, and for some an icon. The parts follow its size.
class Plaque final : public Component {
 public:
  void SetText(std::string text) { label->SetText(std::move(text)); }
  void SetIcon(const Sprite* sprite) { icon->SetSprite(sprite); }

  Ref<Image> plate;
  /// Null for a ribbon and a badge.
  Ref<Image> icon;
  Ref<Text> label;
};

/// Where a view that fills the screen has its title ribbon: this far below the top of the safe area, at this size. A
/// view that opens over such a view puts its own title there, over the other, so that one title shows at a time.
inline constexpr float kScreenTitleTop = 140;
inline constexpr Vec2 kScreenTitleSize{720, 190};

/// A title on a banner. 760 by 190.
Widget<Plaque> Ribbon(Node& parent, std::string name, std::string text, Tone tone = Tone::Blue);
/// An icon over its amount. 200 by 208; disable `plate` for a reward that floats free.
Widget<Plaque> RewardTile(Node& parent, std::string name, const Sprite* icon, std::string amount);
/// A stopwatch and the time left. 280 by 72.
Widget<Plaque> TimerPill(Node& parent, std::string name, std::string text = {});
/// The smallest that a counter's amount is drawn at. At 250 wide, a pill holds "1.234.567" at this size.
inline constexpr float kCounterMinSize = 36;
/// A balance, as in the top bar. 300 by 92; a `PlusButton` fits on its right end. The amount stands between the icon
/// and the right end, and never under either.
Widget<Plaque> CounterPill(Node& parent, std::string name, const Sprite* icon, std::string text = {});
/// Keeps the amount clear of a button that reaches `width` in from the pill's right end, or of the end itself for 0.
void KeepCounterClearOfEnd(Plaque& pill, float width);
/// The red dot, on its parent's top right corner. 64 across.
Widget<Plaque> Badge(Node& parent, std::string name, std::string text = "!");

}  // namespace zv::kit
