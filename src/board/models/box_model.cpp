/*
 * Draws a box's plate with one renderer, choosing the sprite by the side of the gate.
 */
#include "board/models/box_model.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace zv {

void ZizoVazaBoxModel::Build() { _renderer = GetNode().Add<SpriteRenderer>(_spriteUp, kSortingOrder); }

void ZizoVazaBoxModel::Init(GateDirection gate) {
  Apply(_spriteLeft, _spriteUp, _spriteDown, gate);
  _renderer->SetColor(kWhite);
}

void ZizoVazaBoxModel::Apply(const Sprite* left, const Sprite* up, const Sprite* down, GateDirection gate) {
  _renderer->SetSprite(gate == GateDirection::Top ? up : gate == GateDirection::Bottom ? down : left);
  // Written on each call, so a plate that was mirrored for a right gate turns back for another
  // one.
  _renderer->flipX = gate == GateDirection::Right;
}

}  // namespace zv
