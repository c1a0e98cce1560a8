#include "board/elements/padlock/pad_locker_model.h"

#include "board/config/zizo_vaza_config.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "board/elements/lock_art.h"
#include "core/config/config_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "ui/audio/audio_utils.h"

namespace zv {

namespace {

/// Longer than a key flies.
constexpr float kKeyWaitSeconds = 1.6f;
constexpr float kChainDelay = 0.1f;
constexpr float kHidePopScale = 1.15f;
constexpr float kHidePopSeconds = 0.08f;
constexpr float kHideFadeSeconds = 0.2f;

}  // namespace

void PadLockerModel::Build() {
  for (const ItemColor color : ConfigService::Get<ZizoVazaConfig>().padlockAssetColors) {
    chainByColor[color] = Art("Board/chain_" + LockArtName(color));
  }
  _chain = AddSpritePart(GetNode(), "chain", "Board/chain_red", ElementOrder::kPadlock);
  _padlock = AddRigPart(GetNode(), "padlock", "padlock", ElementOrder::kPadlock + 1);
}

Node& PadLockerModel::LockTransform() const { return _padlock->GetNode(); }

void PadLockerModel::Show() {
  Hide();
  _chain->GetNode().SetLocalScale(1);
  _chain->SetAlpha(1);
  GetNode().SetActive(true);
  _padlock->GetNode().SetRotation(0);
  _padlock->Play(AnimIdle, true);
}

void PadLockerModel::SetByColor(ItemColor color) {
  if (const Sprite* chain = ElementSpriteFallback::Pick(chainByColor, color)) _chain->SetSprite(chain);
  _padlock->SetSkin(LockArtName(color));
}

void PadLockerModel::HideBounce() {
  if (!GetNode().IsActiveSelf() || _hideSeq.IsAlive()) return;
  AudioUtils::PlaySound(SoundEffectName::lock_and_key_complete).Forget();
  _padlock->Play(AnimUnlock);
  _hideSeq = Sequence(*this)
                 .AppendInterval(kChainDelay)
                 .Append(tween::Scale(_chain->GetNode(), kHidePopScale, kHidePopSeconds))
                 .Append(tween::Fade(*_chain, 0, kHideFadeSeconds).Eased(Ease::Linear))
                 // Makes the sequence last as long as the lock's own clip.
                 .InsertCallback(_padlock->ClipDuration(AnimUnlock), [] {})
                 .OnComplete([this] { Hide(); });
}

void PadLockerModel::AwaitKey() {
  _keyWait = tween::DelayedCall(*this, kKeyWaitSeconds, [this] { HideBounce(); });
}

void PadLockerModel::Hide() {
  _keyWait.Stop();
  _hideSeq.Stop();
  GetNode().SetActive(false);
}

}  // namespace zv
