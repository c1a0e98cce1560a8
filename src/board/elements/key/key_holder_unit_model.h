#pragma once

#include "board/elements/item_element_model.h"
#include "board/elements/key/key_flight_fx.h"
#include "board/level/level_enums.h"
#include "engine/tween/tween.h"

namespace zv {

class ParticleSystem;
class SpriteRenderer;

/// The key, and the saddle that holds it.
class KeyHolderUnitModel final : public ItemElementModel {
 public:
  /// The key's local scale in its holder.
  static constexpr float kKeyRestScale = 1 / 0.6f;

  void Show(ItemColor color);
  void Hide();
  /// Pops, shrinks and hides.
  void HideBounce();

  /// Moves the key under `parent`, where it stays in view, with its trail, whatever becomes of the holder.
  Node& DetachKey(Node& parent);
  void ReattachKey();

  /// How the key flies to a padlock; its pop is worked out from `flightScaleMultiplier` at each flight.
  KeyFlight flight;
  /// Of the key's rest scale, at the top of its lift.
  float flightScaleMultiplier = 1.5f;

 private:
  void Build() override;

  Ref<Node> _keyHome;
  Ref<SpriteRenderer> _key;
  Ref<ParticleSystem> _trail;
  Tween _hideSeq;
};

}  // namespace zv
