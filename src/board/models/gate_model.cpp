#include "board/models/gate_model.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/audio/audio_utils.h"

namespace zv {
namespace {

constexpr int kGateOrder = 46;
constexpr float kPopWidthSeconds = 0.3f;
constexpr float kPopHeightSeconds = 0.5f;
constexpr float kTickPopSeconds = 0.3f;
/// On a side gate the tick sits this far up the screen from the middle.
constexpr float kSideTickLift = 0.8f;

/// How far inside the box's front edge the gate lies.
float GateInset(GateDirection gate, float boxLength) {
  constexpr float kPlainLength = 14;
  const float extra = boxLength > kPlainLength ? 0.1f : 0;
  if (gate == GateDirection::Top) return 1.0f / 3 + extra;
  if (gate == GateDirection::Bottom) return 0.6f + extra;
  return 0.3666f;
}

float TickOffset(GateDirection gate) {
  if (gate == GateDirection::Right) return -kSideTickLift;
  return gate == GateDirection::Left ? kSideTickLift : 0;
}

}  // namespace

void ZizoVazaGateModel::Build() {
  // The bar is lit from straight above, so one drawing serves every side.
  _spriteUpDown = _spriteLeft = _spriteRight = Art("Board/gate");
  _renderer = GetNode().Add<SpriteRenderer>(_spriteUpDown, kGateOrder);
  _tick = GetNode().AddChild("tick");
  _tick->Add<SpriteRenderer>(Art("Board/tick"), kGateOrder + 1);
}

void ZizoVazaGateModel::OnDisable() {
  StopTweens(GetNode());
  StopTweens(*_tick);
}

void ZizoVazaGateModel::Init(GateDirection gate, Vec2 boxSize) {
  if (gate == GateDirection::Top || gate == GateDirection::Bottom) _renderer->SetSprite(_spriteUpDown);
  if (gate == GateDirection::Left) _renderer->SetSprite(_spriteLeft);
  if (gate == GateDirection::Right) _renderer->SetSprite(_spriteRight);
  GetNode().SetLocalPosition(Vec2(0, boxSize.y / 2 - GateInset(gate, boxSize.y))).SetActive(false);
  // The box is upside down, and the gate keeps its light on top.
  _renderer->flipY = gate == GateDirection::Bottom;
  _tick->SetLocalPosition(Vec2(TickOffset(gate), 0));
  UprightTick();
}

void ZizoVazaGateModel::UprightTick() { _tick->SetRotation(0); }

void ZizoVazaGateModel::PlayCompletePop() {
  Node& gate = GetNode();
  gate.SetActive(true).SetLocalScale(Vec3(0, 0, 1));
  _tick->SetActive(false);
  tween::ScaleX(gate, 1, kPopWidthSeconds).Eased(Ease::OutBack);
  tween::ScaleY(gate, 1, kPopHeightSeconds).Eased(Ease::OutBack);
  tween::DelayedCall(gate, kPopHeightSeconds, Bind(this, &ZizoVazaGateModel::PlayTickPop));
}

void ZizoVazaGateModel::PlayTickPop() {
  AudioUtils::PlaySound(SoundEffectName::stall_finish).Forget();
  tween::Scale(_tick->SetActive(true), 1, kTickPopSeconds).From(0.0f).Eased(Ease::OutBack);
}

}  // namespace zv
