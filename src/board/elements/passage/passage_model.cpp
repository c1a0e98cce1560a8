/*
 * Draws a glass tunnel from a line, two gates with shadows and a count, and reuses those parts
 * whenever it is shown again. Show clears the previous use, then asks PassageLayout for the gate
 * poses, the glass points and the count's place. JoinNext has to come after Show on both tunnels,
 * because Show places the gates afresh and drops the tunnel's links. Through those links Hide
 * gives a neighbour back what the joint had switched off.
 */
#include "board/elements/passage/passage_model.h"

#include "board/elements/count_label.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "board/elements/passage/passage_layout.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "ui/audio/audio_utils.h"

namespace zv {

namespace {

constexpr float kCountScale = 0.9f;
/// Our glass art has its rims outside the road's kerbs.
constexpr float kGlassWidthRatio = 1.05f;
constexpr float kCountHideSeconds = 0.25f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

// The sorting orders stack, from the bottom, the gate shadows, the glass, the gates and the count.
void PassageModel::Build() {
  _glass = GetNode().AddChild("glass").Add<LineRenderer>();
  _glass->sprite = Art("Board/passage_glass");
  _glass->SetSortingOrder(ElementOrder::kPassage + 1);
  widthRatio = kGlassWidthRatio;
  _start = AddGate("start");
  _end = AddGate("end");
  _count = CountLabel::AddTo(GetNode(), ElementOrder::kPassage + 3, kCountScale);
}

PassageModel::Gate PassageModel::AddGate(std::string name) {
  Node& node = GetNode().AddChild(std::move(name));
  return {AddSpritePart(node, "gate", "Board/passage_gate", ElementOrder::kPassage + 2),
          AddSpritePart(node, "shadow", "Board/passage_gate_shadow", ElementOrder::kPassage)};
}

void PassageModel::Show(const BakedPath& path, const PassageSpan& span, int count, float pathWidth) {
  // The reset empties the glass line, to which the points below are appended; without it the last
  // tunnel's points would remain. It also switches the node off, so SetActive has to follow it.
  ResetForPool();
  GetNode().SetActive(true);
  const PassageGatePoses poses =
      PassageLayout::GatePoses(path, span, gateTubeEndY, gateWideY, _start.sprite->GetNode().LocalScale().y);
  PlaceGate(_start, span.StartGate, poses.Start);
  PlaceGate(_end, span.EndGate, poses.End);
  for (const Vec3 point : PassageLayout::GlassLine(path, span, glassCenterOffset * pathWidth)) {
    _glass->points.emplace_back(point);
  }
  _count->Show();
  _count->GetNode().SetLocalPosition(PassageLayout::CountPosition(path, span));
  _count->SetCount(count);
}

void PassageModel::PlaceGate(Gate& gate, bool drawn, const PassageGatePose& pose) {
  gate.open = drawn && !pose.Flipped;
  gate.sprite->SetEnabled(drawn);
  gate.shadow->SetEnabled(gate.open);
  // The pose goes to the sprite's parent. Rotation 0 heads up, hence the 90: an Up of (0, 1) gives
  // 0, and (1, 0) gives -90.
  gate.sprite->GetNode().Parent()->SetLocalPosition(pose.Position).SetLocalRotation(AngleOf(pose.Up) - 90);
}

void PassageModel::JoinNext(PassageModel& next) {
  _end.shadow->SetEnabled(false);
  next._start.sprite->SetEnabled(false);
  next._start.shadow->SetEnabled(false);
  _joinedNext = next;
  next._joinedPrev = *this;
}

void PassageModel::SetWidth(float pathWidth) { _glass->width = widthRatio * pathWidth; }

int PassageModel::Count() const { return _count->Count(); }

void PassageModel::TickCount(int count) {
  // With 5 on show, a first report of 4 ticks and a second 4 returns here. Zero is set without the
  // tick.
  if (count >= Count()) return;
  count > 0 ? _count->TickCount(count) : _count->SetCount(count);
}

void PassageModel::Hide() {
  if (_fade.IsAlive() || !GetNode().IsActiveSelf()) return;
  // The gate at the joint belongs to this tunnel and fades with it, so the next one needs its own
  // start gate again.
  if (_joinedNext) {
    _joinedNext->_start.sprite->SetEnabled(true);
    _joinedNext->_start.shadow->SetEnabled(_joinedNext->_start.open);
  }
  if (_joinedPrev) _joinedPrev->_end.shadow->SetEnabled(_joinedPrev->_end.open);

  _count->StopPulse();
  const Sequence fade(*this);
  // The shrink and the fades start together, so the node stays on for the longer time, 0.5
  // seconds.
  fade.Append(tween::Scale(_count->GetNode(), 0, kCountHideSeconds).Eased(Ease::InBack));
  for (Drawable* part : FadingParts()) fade.Join(tween::Fade(*part, 0, kFadeSeconds).Eased(Ease::InQuad));
  _fade = fade.OnComplete([this] { GetNode().SetActive(false); });
  AudioUtils::PlaySound(SoundEffectName::count_lock_complete).Forget();
}

void PassageModel::ResetForPool() {
  // Stopped first, since a running fade would go on lowering the alphas that are restored below.
  _fade.Stop();
  _count->StopPulse();
  _count->GetNode().SetLocalScale(1);
  _joinedNext = _joinedPrev = nullptr;
  for (Drawable* part : FadingParts()) part->SetAlpha(1);
  _glass->points.clear();
  GetNode().SetActive(false);
}

std::vector<Drawable*> PassageModel::FadingParts() const {
  return {_glass.Get(), _start.sprite.Get(), _start.shadow.Get(), _end.sprite.Get(), _end.shadow.Get()};
}

}  // namespace zv
