#pragma once

#include <string>

#include "board/elements/item_element_model.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace zv {

class CountLabel;
class ParticleSystem;
class SpriteRenderer;

/// The block of ice and its count.
class FrozenUnitModel final : public ItemElementModel {
 public:
  explicit FrozenUnitModel(std::string iceArt) : _iceArt(std::move(iceArt)) {}

  /// A text position of zero stands for its own.
  void Show(int durability, bool showText, Vec3 textWorldPos);
  /// In a box with its gate at the top or the bottom the shards fly straight up; otherwise they fan out.
  void SetupParticles(bool isVertical);
  /// A chip comes off.
  void UpdateDurability(int durability);
  /// Shivers and shatters. It stays active, with nothing to see.
  void Hide(Action onComplete);
  void ResetForPool();

 private:
  void Build() override;
  void Shiver(float seconds);
  void Shatter();

  std::string _iceArt;
  Ref<SpriteRenderer> _ice;
  Ref<CountLabel> _count;
  Ref<ParticleSystem> _hitShards;
  Ref<ParticleSystem> _breakShards;
  /// Their spreads as built, which a pen that faces up or down narrows to 0.
  float _hitIceShardBaseAngle = 0;
  float _breakIceShardBaseAngle = 0;
  Tween _tickShake;
  Tween _hideSeq;
};

}  // namespace zv
