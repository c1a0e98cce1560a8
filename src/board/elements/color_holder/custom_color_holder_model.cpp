/*
 * Repaints a box's plate with pen art in one colour, lays a floor inside it and hangs a badge on
 * it. `Build` fills a map from colour to sprites out of the config, and `ApplyToBox` looks the
 * colour up there. The plate is passed in by the caller and may be null; `RestoreBox` needs the
 * same one to undo the painting.
 */
#include "board/elements/color_holder/custom_color_holder_model.h"

#include <algorithm>
#include <cctype>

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

// Turns the spaces in a skin's name into underscores to get the asset path.
std::string BadgeArt(ZizoVazaItemSkin skin) {
  std::string art = fmt::format("Board/badge_{}", ZizoVazaItemSkinNames::NameOf(skin));
  std::ranges::replace(art, ' ', '_');
  return art;
}

}  // namespace

std::string CustomColorHolderModel::PenArt(ItemColor color) {
  std::string name;
  for (const char letter : NameOf(color)) {
    // The check for an empty name keeps a leading capital from putting an underscore at the front.
    if (std::isupper(static_cast<unsigned char>(letter)) && !name.empty()) name += '_';
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return fmt::format("BoardColours/pen_{}", name);
}

void CustomColorHolderModel::Build() {
  _floor = AddSpritePart(GetNode(), "floor", "Board/pen_tint_floor", ZizoVazaBoxModel::kSortingOrder + 1);
  _floor->drawMode = SpriteDrawMode::Sliced;
  _floor->GetNode().SetLocalPosition(kFloorPosition);
  decorRenderer =
      GetNode().AddChild("decor").SetLocalScale(kDecorScale).Add<SpriteRenderer>(nullptr, ElementOrder::kBoxCover - 1);

  // The pens are lit from straight above, so one drawing of each colour serves every gate.
  for (const ColorMapEntry& entry : ConfigService::Get<ZizoVazaConfig>().colorMap) {
    // These two get no entry, so applying them ends at the warning in `ApplyToBox`.
    if (entry.color == ItemColor::None || entry.color == ItemColor::Glass) continue;
    const Sprite* pen = Art(PenArt(entry.color));
    colorMap[entry.color] = {pen, pen, pen, Art(BadgeArt(entry.skin))};
  }
}

void CustomColorHolderModel::Show() { GetNode().SetActive(true); }

void CustomColorHolderModel::Hide() { GetNode().SetActive(false); }

void CustomColorHolderModel::ApplyToBox(ItemColor color, GateDirection gate, ZizoVazaBoxModel* plate) {
  const auto set = colorMap.find(color);
  if (set == colorMap.end()) {
    return Log::Warning(fmt::format("[CustomColorHolderModel] No sprite set for color={}", NameOf(color)));
  }

  if (plate) {
    plate->Apply(set->second.spriteLeft, set->second.spriteUp, set->second.spriteDown, gate);
    // Sized after `Apply`, from the plate as now painted: a 10 by 12 plate gets an 8.8 by 11
    // floor.
    _floor->SetSize(plate->Renderer().Size() - kFloorInset);
  }
  if (decorRenderer) {
    decorRenderer->SetSprite(set->second.spriteDecor);
    // Placed in the box's axes but turned in the world's, so the badge stays upright.
    decorRenderer->GetNode().SetLocalPosition(Vec3(GetDecorOffset(gate), 0)).SetRotation(0);
  }
}

void CustomColorHolderModel::RestoreBox(GateDirection gate, ZizoVazaBoxModel* plate) {
  if (plate) plate->Init(gate);
}

Vec2 CustomColorHolderModel::GetDecorOffset(GateDirection gate) const {
  // The gates go in the order right, left, up, down; a swap would still compile.
  return ByGate(gate, decorOffsetRight, decorOffsetLeft, decorOffsetUp, decorOffsetDown, Vec2(0));
}

}  // namespace zv
