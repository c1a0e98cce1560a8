#include "ui/kit/plaques.h"

namespace zv::kit {
namespace {

Plaque& NewPlaque(Node& parent, std::string name, const Sprite* plate, Vec2 size) {
  auto& plaque = parent.AddChild(std::move(name)).SetSize(size).Add<Plaque>();
  plaque.plate = Picture(plaque.GetNode(), "plate", plate).Stretch();
  return plaque;
}

/// Makes a part cover an area given in fractions of its parent.
void Span(const Component& part, const Rect& area) { part.GetNode().Stretch().SetAnchors(area.min, area.max); }

void AddLabel(Plaque& plaque, std::string text, const TextStyle& style, const Rect& area) {
  plaque.label = Label(plaque.GetNode(), "label", std::move(text), style);
  Span(*plaque.label, area);
}

constexpr float kIconOverhang = 0.12f;
constexpr float kIconInset = 32;

/// Where the icon on a pill of that height ends, from the pill's left end.
float IconEnd(float height) { return kIconInset + height * (1 + 2 * kIconOverhang) / 2; }

/// An icon on the left end of a pill, a little taller than the pill.
void AddEndIcon(Plaque& plaque, const Sprite* sprite) {
  plaque.icon = Picture(plaque.GetNode(), "icon", sprite);
  // Square, as the icons are, so that its rectangle is what shows.
  const float room = plaque.GetNode().Size().y * (1 + 2 * kIconOverhang);
  plaque.icon->GetNode()
      .SetAnchors({0, -kIconOverhang}, {0, 1 + kIconOverhang})
      .SetSizeDelta({room, 0})
      .At(kIconInset, 2);
}

/// A counter's amount: from just past its icon to `right` from the pill's right end, whatever the pill's width, so
/// that no digit runs under the icon or under a button on that end.
constexpr float kCounterHeight = 92;
constexpr float kCounterGap = 6;
constexpr float kCounterRight = 22;

}  // namespace

Widget<Plaque> Ribbon(Node& parent, std::string name, std::string text, Tone tone) {
  Plaque& ribbon = NewPlaque(parent, std::move(name), Toned("ribbon", tone), {760, 190});
  const TextStyle style = Wrapped(Outlined(kTitle.size, kWhite, OutlineOf(tone)));
  AddLabel(ribbon, std::move(text), style, {{0, 0.36f}, {1, 0.9f}});
  constexpr float kTailsWidth = 210;
  ribbon.label->GetNode().SetSizeDelta({-kTailsWidth, 0});
  return ribbon;
}

Widget<Plaque> RewardTile(Node& parent, std::string name, const Sprite* icon, std::string amount) {
  Plaque& tile = NewPlaque(parent, std::move(name), Art("Kit/tile"), {200, 208});
  tile.icon = Picture(tile.GetNode(), "icon", icon);
  Span(*tile.icon, {{0.13f, 0.25f}, {0.87f, 0.93f}});
  AddLabel(tile, std::move(amount), kNumber, {{0.08f, 0.09f}, {0.92f, 0.35f}});
  return tile;
}

Widget<Plaque> TimerPill(Node& parent, std::string name, std::string text) {
  Plaque& pill = NewPlaque(parent, std::move(name), Art("Kit/pill_timer"), {280, 72});
  AddEndIcon(pill, Art("Kit/icon_clock"));
  AddLabel(pill, std::move(text), Plain(kSmall.size, kCream), {{0.28f, 0.12f}, {0.92f, 0.88f}});
  return pill;
}

Widget<Plaque> CounterPill(Node& parent, std::string name, const Sprite* icon, std::string text) {
  Plaque& pill = NewPlaque(parent, std::move(name), Art("Kit/pill_counter"), {300, kCounterHeight});
  AddEndIcon(pill, icon);
  TextStyle style = Plain(kBody.size, kInk);
  style.minSize = kCounterMinSize;
  pill.label = Label(pill.GetNode(), "label", std::move(text), style);
  KeepCounterClearOfEnd(pill, 0);
  return pill;
}

void KeepCounterClearOfEnd(Plaque& pill, float width) {
  pill.label->GetNode().Stretch(IconEnd(kCounterHeight) + kCounterGap, 18,
                                width > 0 ? width + kCounterGap : kCounterRight, 9);
}

Widget<Plaque> Badge(Node& parent, std::string name, std::string text) {
  Plaque& badge = NewPlaque(parent, std::move(name), Art("Kit/badge"), {64, 64});
  AddLabel(badge, std::move(text), Plain(kSmall.size, kWhite), {{0.18f, 0.12f}, {0.82f, 0.88f}});
  return Widget(badge).Anchor(anchor::kTopRight).At(-12, -12);
}

}  // namespace zv::kit
