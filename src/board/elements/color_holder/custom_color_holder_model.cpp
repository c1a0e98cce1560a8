#include "board/elements/color_holder/custom_color_holder_model.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/config/zizo_vaza_config.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "board/models/box_model.h"
#include "core/config/config_service.h"
#include "engine/render/sprite_renderer.h"

namespace zv {

namespace {

/// The fence around the pale floor.
constexpr Vec2 kFloorInset{1.2f, 1};
constexpr Vec2 kFloorPosition{0, 0.1f};
constexpr float kDecorScale = 0.7f;
constexpr float kDecorInset = 0.3f;

std::string BadgeArt(ZizoVazaItemSkin skin) {
  std::string art = fmt::format("Board/badge_{}", ZizoVazaItemSkinNames::NameOf(skin));
  std::ranges::replace(art, ' ', '_');
  return art;
}

}  // namespace

void CustomColorHolderModel::Build() {
  _floor = AddSpritePart(GetNode(), "floor", "Board/pen_tint_floor", ZizoVazaBoxModel::kSortingOrder + 1);
  _floor->drawMode = SpriteDrawMode::Sliced;
  _floor->GetNode().SetLocalPosition(kFloorPosition);
  _decor =
      GetNode().AddChild("decor").SetLocalScale(kDecorScale).Add<SpriteRenderer>(nullptr, ElementOrder::kBoxCover - 1);
}

void CustomColorHolderModel::Show() { GetNode().SetActive(true); }

void CustomColorHolderModel::Hide() { GetNode().SetActive(false); }

void CustomColorHolderModel::ApplyToBox(ItemColor color, GateDirection gate, ZizoVazaBoxModel& plate) {
  const std::optional<ColorMapEntry> look = ConfigService::Get<ZizoVazaConfig>().TryGet(color);
  if (!look) return Log::Warning(fmt::format("[CustomColorHolderModel] No sprite set for color={}", NameOf(color)));

  const Sprite* pen = Art("Board/pen_tint");
  plate.Apply(pen, pen, pen, gate);
  plate.Renderer().SetColor(look->displayColor);
  const Vec2 size = plate.Renderer().Size();
  _floor->SetSize(size - kFloorInset);
  _decor->SetSprite(Art(BadgeArt(look->skin)));
  _decor->GetNode().SetLocalPosition(Vec2(0, kDecorInset - size.y / 2)).SetRotation(0);
}

}  // namespace zv
