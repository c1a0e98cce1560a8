/*
 * Builds the saddle picture with the key on it, and moves the key between that holder and a
 * flight. `Build` ends with `ReattachKey`, which gives the key its rest pose and switches its
 * trail off. `DetachKey` hands the key to another parent with the trail running, until
 * `ReattachKey` brings it back. `HideBounce` takes the holder away with a tween that `Show` cuts
 * short.
 */
#include "board/elements/key/key_holder_unit_model.h"

#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "board/elements/lock_art.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace zv {

namespace {

constexpr Vec2 kAnimalBack{0, -0.3f};
constexpr float kKeyHomeScale = 0.6f;
constexpr float kKeyAngle = 40;
constexpr float kHidePopScale = 1.15f;
constexpr float kHidePopSeconds = 0.08f;
constexpr float kHideShrinkSeconds = 0.22f;

// The sparkles play on enable, so switching the trail's node on is enough to start them. In world
// space they stay behind while the key moves on.
ParticleSettings Trail() {
  return {.sprites = {Art("Elements/sparkle")},
          .rate = 36,
          .loop = true,
          .playOnEnable = true,
          .lifetime = {0.3f, 0.5f},
          .radius = 0.3f,
          .speed = {0.1f, 0.5f},
          .size = {0.35f, 0.7f},
          .sizeOverLife = AnimationCurve::Linear(0, 1, 1, 0.2f),
          .colors = {kWhite, Color::Rgb(0xFFD23F)},
          .worldSpace = true};
}

}  // namespace

void KeyHolderUnitModel::Build() {
  Node& holder = AddSpritePart(GetNode(), "holder", "Elements/key_holder", ElementOrder::kKey).GetNode();
  holder.SetLocalPosition(kAnimalBack);
  // The key's rest scale of 1 / 0.6 undoes this 0.6, so a key at rest has the holder's own scale.
  _keyHome = holder.AddChild("key_home").SetLocalScale(kKeyHomeScale);
  _key = AddSpritePart(*_keyHome, "key", "Elements/key_red", ElementOrder::kKey + 1);
  _trail = _key->GetNode().AddChild("trail").Add<ParticleSystem>(Trail());
  _trail->SetSortingOrder(ElementOrder::kFlyingKey - 1);
  ReattachKey();
}

void KeyHolderUnitModel::Show(ItemColor color) {
  // A hide still running would go on shrinking the node and then switch it off after it was shown
  // again.
  _hideSeq.Stop();
  _key->SetSprite(Art("Elements/key_" + LockArtName(color)));
  GetNode().SetLocalScale(1).SetActive(true);
}

void KeyHolderUnitModel::Hide() { GetNode().SetActive(false); }

void KeyHolderUnitModel::HideBounce() {
  if (!GetNode().IsActiveSelf() || _hideSeq.IsAlive()) return;
  // Lasts 0.08 + 0.22 = 0.3 seconds. The node ends at scale 0, so the scale goes back to 1 once it
  // is switched off.
  _hideSeq = Sequence(*this)
                 .Append(tween::Scale(GetNode(), kHidePopScale, kHidePopSeconds))
                 .Append(tween::Scale(GetNode(), 0, kHideShrinkSeconds).Eased(Ease::InBack))
                 .OnComplete([this] { GetNode().SetActive(false).SetLocalScale(1); });
}

Node& KeyHolderUnitModel::DetachKey(Node& parent) {
  _key->SetSortingOrder(ElementOrder::kFlyingKey);
  _trail->SetSortingOrder(ElementOrder::kFlyingKey - 1);
  _trail->GetNode().SetActive(true);
  return _key->GetNode().SetParent(parent, true);
}

void KeyHolderUnitModel::ReattachKey() {
  if (!_key || !_keyHome) return;
  _trail->GetNode().SetActive(false);
  _key->GetNode().SetParent(*_keyHome).SetLocalPosition(Vec3(0)).SetLocalRotation(kKeyAngle).SetLocalScale(
      kKeyRestScale);
}

}  // namespace zv
