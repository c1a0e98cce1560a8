/*
 * Swaps a text between its remembered style and a golden variant built from it.
 */
#include "campaign/profile/premium_name_style.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "ui/kit/theme.h"

namespace zv {
namespace {

constexpr Color kPaleGold = Color::Rgb(0xFFFBC8);
constexpr Color kDeepGold = Color::Rgb(0xFFB81A);

}  // namespace

void PremiumNameStyle::SetPremium(bool premium) {
  Text& text = *GetNode().Get<Text>();
  // Taken once, before any gold is applied. Each later call starts from this copy, so style
  // changes made elsewhere in between are lost.
  if (!_normal) _normal = text.Style();

  TextStyle style = *_normal;
  if (premium) {
    style.color = kPaleGold;
    style.footTint = kDeepGold;
    style.outlineWidth = kit::Outlined(style.size).outlineWidth;
    style.outlineColor = style.shadowColor = SHADOW_COLOR;
    style.shadowOffset = shadowDistance;
  }
  text.SetStyle(style);
}

}  // namespace zv
