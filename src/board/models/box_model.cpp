#include "board/models/box_model.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace zv {

void ZizoVazaBoxModel::Build() { _renderer = GetNode().Add<SpriteRenderer>(_plate, kSortingOrder); }

void ZizoVazaBoxModel::Init(GateDirection gate) {
  Apply(_plate, _plate, _plate, gate);
  _renderer->SetColor(kWhite);
}

void ZizoVazaBoxModel::Apply(const Sprite* left, const Sprite* up, const Sprite* down, GateDirection gate) {
  _renderer->SetSprite(gate == GateDirection::Top ? up : gate == GateDirection::Bottom ? down : left);
  _renderer->flipX = gate == GateDirection::Right;
}

}  // namespace zv
