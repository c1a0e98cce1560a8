/*
 * Shows a chain sprite and a padlock rig, and plays their opening. `Build` fills the colour tables
 * from the config, and `SetByColor` picks from them. `HideBounce` runs the unlock clip and the
 * chain's fade side by side and ends in `Hide`; `Show` undoes what such an opening left behind.
 */
#include "board/elements/padlock/pad_locker_model.h"

#include "board/config/zizo_vaza_config.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "board/elements/lock_art.h"
#include "core/config/config_service.h"
#include "core/helpers/color_extension.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "ui/audio/audio_utils.h"

namespace zv {

namespace {

// In seconds, from the start of the unlock clip to the chains' first movement.
constexpr float kChainDelay = 0.1f;

}  // namespace

void PadLockerModel::Build() {
  for (const ItemColor color : ConfigService::Get<ZizoVazaConfig>().padlockAssetColors) {
    chainByColor[color] = Art("BoardColours/chain_" + LockArtName(color));
    skinByColor[color] = LockArtName(color);
  }
  // The red art stays until `SetByColor` finds a chain for the lock's colour.
  _chain = AddSpritePart(GetNode(), "chain", "BoardColours/chain_red", ElementOrder::kPadlock);
  _padlock = AddRigPart(GetNode(), "padlock", "padlock", ElementOrder::kPadlock + 1);
}

Node& PadLockerModel::LockTransform() const { return _padlock->GetNode(); }

void PadLockerModel::Show() {
  // Stops an opening still under way, whose end would hide the lock again. The chains' scale and
  // alpha are reset next, as an opening leaves them swollen and transparent.
  Hide();
  _chain->GetNode().SetLocalScale(1);
  SetChainReveal(ChainRevealShown);
  GetNode().SetActive(true);
  _padlock->GetNode().SetRotation(0);
  _padlock->Play(AnimIdle, true);
}

void PadLockerModel::SetByColor(ItemColor color) {
  // When there is no chain or skin to pick, the present one stays.
  if (const Sprite* chain = ElementSpriteFallback::Pick(chainByColor, color)) _chain->SetSprite(chain);
  if (const std::string skin = PickSkin(color); !skin.empty()) _padlock->SetSkin(skin);
}

std::string PadLockerModel::PickSkin(ItemColor color) const { return ElementSpriteFallback::Pick(skinByColor, color); }

// The fade runs from 1.2 to 0, but values above 1 count as 1. Over 0.2 seconds the chains
// therefore stay whole for about the first 0.03 and fade in the rest.
void PadLockerModel::SetChainReveal(float value) { ColorExtension::SetColorAlpha(*_chain, Clamp01(value)); }

void PadLockerModel::TestUnlock() {
  if (!GetNode().IsActiveSelf()) Show();
  HideBounce();
}

void PadLockerModel::HideBounce() {
  // A second call during the opening does nothing, so the sound and the clip do not start over.
  if (!GetNode().IsActiveSelf() || _hideSeq.IsAlive()) return;
  AudioUtils::PlaySound(SoundEffectName::lock_and_key_complete).Forget();
  _padlock->Play(AnimUnlock);
  SetChainReveal(ChainRevealShown);
  // With the default durations the chains are gone after 0.1 + 0.08 + 0.2 = 0.38 seconds. A longer
  // unlock clip puts off the final `Hide` until it ends.
  _hideSeq = Sequence(*this)
                 .AppendInterval(kChainDelay)
                 .Append(tween::Scale(_chain->GetNode(), hidePopScale, hidePopDuration))
                 .Append(tween::Value(*this, ChainRevealShown, ChainRevealHidden, hideShrinkDuration,
                                      [this](float value) { SetChainReveal(value); })
                             .Eased(Ease::Linear))
                 // Makes the sequence last as long as the lock's own clip.
                 .InsertCallback(_padlock->ClipDuration(AnimUnlock), [] {})
                 .OnComplete([this] { Hide(); });
}

void PadLockerModel::Hide() {
  _hideSeq.Stop();
  GetNode().SetActive(false);
}

}  // namespace zv
