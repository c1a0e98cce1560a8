/*
 * Draws a block of ice with its count, and animates both a lost point and the end of the ice.
 * Build makes the parts once; Show puts them back at rest, so the same visual can serve again. The
 * tick shake and the hide sequence both move the node's local position, so whatever starts one
 * first ends what is running. While the hide sequence is alive, ticks are ignored.
 */
#include "board/elements/frozen/frozen_unit_model.h"

#include "board/elements/count_label.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "ui/audio/audio_utils.h"

namespace zv {

namespace {

constexpr float kCountScale = 0.46f;
constexpr int kHitShardCount = 4;
constexpr int kBreakShardCount = 14;
constexpr float kShardSpread = 110;
constexpr float kParticleSeconds = 0.5f;

constexpr float kTickStrength = 0.08f;
constexpr float kTickSeconds = 0.2f;
constexpr float kTickFrequency = 4;
constexpr float kShiverSeconds = 0.5f;
// Seconds into the hide sequence, which lasts 0.5 + 0.5 = 1 s. Shards born at 0.3 s live 0.5 s at
// most, so they are gone by 0.8 s, before the completion callback.
constexpr float kShatterAt = 0.3f;

ParticleSystem& AddShards(Node& parent, std::string name, int count) {
  auto& shards = parent.AddChild(std::move(name))
                     .Add<ParticleSystem>(ParticleSettings{.sprites = {Art("Elements/ice_shard")},
                                                           .burst = count,
                                                           .lifetime = {kParticleSeconds * 0.7f, kParticleSeconds},
                                                           .box = {1.6f, 1.6f},
                                                           .spread = kShardSpread,
                                                           .speed = {2.5f, 6},
                                                           .gravity = 20,
                                                           .size = {0.25f, 0.6f},
                                                           .rotation = {0, 360},
                                                           .spin = {-360, 360}});
  shards.SetSortingOrder(ElementOrder::kItemEffect);
  return shards;
}

}  // namespace

void FrozenUnitModel::Build() {
  _ice = AddSpritePart(GetNode(), "ice", _iceArt, ElementOrder::kIce);
  _count = CountLabel::AddTo(GetNode(), ElementOrder::kIceCount, kCountScale);
  _hitShards = AddShards(GetNode(), "hit_shards", kHitShardCount);
  _breakShards = AddShards(GetNode(), "break_shards", kBreakShardCount);
  // Kept because SetupParticles overwrites the spread with 0 and needs these values to widen it
  // again.
  _hitIceShardBaseAngle = _hitShards->settings.spread;
  _breakIceShardBaseAngle = _breakShards->settings.spread;
}

void FrozenUnitModel::Show(int durability, bool showText, Vec3 textWorldPos) {
  // A thaw still under way ends first, sound and all, so that its item moves again.
  _tickShake.Complete();
  _hideSeq.Complete();
  GetNode().SetLocalPosition(Vec3(0));
  _hitShards->GetNode().SetRotation(0);
  _breakShards->GetNode().SetRotation(0);
  // Shatter switches the ice off and nothing in Hide or ResetForPool switches it back on.
  _ice->GetNode().SetActive(true);
  // Undoes the narrowing of an earlier use, so a caller that wants vertical shards must ask for
  // them after Show.
  SetupParticles(false);
  GetNode().SetActive(true);
  if (!showText) return _count->Hide();
  _count->Show();
  _count->SetCount(durability);
  _count->GetNode().SetPosition(textWorldPos == Vec3(0) ? GetNode().Position() : textWorldPos);
}

void FrozenUnitModel::SetupParticles(bool isVertical) {
  _hitShards->settings.spread = isVertical ? 0 : _hitIceShardBaseAngle;
  _breakShards->settings.spread = isVertical ? 0 : _breakIceShardBaseAngle;
}

void FrozenUnitModel::UpdateDurability(int durability) {
  // During a thaw the count is already hidden and the shiver owns the node's position.
  if (_hideSeq.IsAlive()) return;
  // Ending the last shake first keeps quick ticks from adding up their offsets.
  _tickShake.Complete();
  AudioUtils::PlaySound(SoundEffectName::frozen_reduce).Forget();
  _tickShake = tween::PunchPosition(GetNode(), WorldRightIn(GetNode()) * kTickStrength, kTickSeconds, kTickFrequency);
  _hitShards->Play();
  _count->SetCount(durability);
}

void FrozenUnitModel::Hide(Action onComplete) {
  _tickShake.Complete();
  _hideSeq.Complete();
  _count->Hide();
  _hideSeq = Sequence(*this)
                 .Append(tween::Value(*this, 0.0f, kShiverSeconds, kShiverSeconds, [this](float v) { Shiver(v); }))
                 .AppendInterval(kParticleSeconds)
                 .InsertCallback(kShatterAt, [this] { Shatter(); })
                 .OnComplete([this, onComplete = std::move(onComplete)] {
                   // The shiver ends off centre: at 0.5 s it has done 1.5 + 4.25 = 5.75 cycles,
                   // where the sine is -1 and the reach 0.04.
                   GetNode().SetLocalPosition(Vec3(0));
                   if (onComplete) onComplete();
                 });
}

void FrozenUnitModel::Shiver(float seconds) {
  // It quickens as it fades.
  const float reach = Lerp(0.15f, 0.04f, seconds / kShiverSeconds);
  // This is the integral of a rate of 3 + 34 * seconds, so the shake goes smoothly from 3 cycles a
  // second to 20 at 0.5 s.
  const float cycles = 3 * seconds + 17 * seconds * seconds;
  GetNode().SetLocalPosition(WorldRightIn(GetNode()) * reach * std::sin(2 * kPi * cycles));
}

void FrozenUnitModel::Shatter() {
  AudioUtils::PlaySound(SoundEffectName::frozen_complete).Forget();
  _breakShards->Play();
  _ice->GetNode().SetActive(false);
}

void FrozenUnitModel::ResetForPool() {
  // Stop, where Show and Hide use Complete: a thaw cut short here is dropped, not run to its end.
  _tickShake.Stop();
  _hideSeq.Stop();
  _count->Hide();
  GetNode().SetLocalPosition(Vec3(0)).SetActive(false);
}

}  // namespace zv
