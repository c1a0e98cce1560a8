/*
 * Drops an ornament in and then swings it without end. Show plays a sequence whose completion
 * calls StartSwing, and StopAnim, which Show and Hide both call, ends either stage.
 */
#include "lobby/home/play_button_hanging_decor.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "ui/kit/basics.h"

namespace zv {
namespace {

constexpr float kSwingAngle = 9;
constexpr float kSwingTime = 0.9f;

}  // namespace

void PlayButtonHangingDecor::Build() {
  // The component's own node is switched on and off, while the pendant inside it does the moving,
  // so the hanging point stays put.
  _pendant = GetNode().SetActive(false).AddChild("pendant");
  _sparkleFx = GetNode().AddChild("sparkles").At(0, -120);
  _sparkleFx->Add<ParticleSystem>(
      ParticleSettings{.sprites = {Art("Kit/sparkle")},
                       .rate = 4,
                       .loop = true,
                       .playOnEnable = true,
                       .lifetime = 0.8f,
                       .box = {170, 150},
                       .speed = 20,
                       .size = {28, 52},
                       .colorOverLife = {kWhite.WithAlpha(0), kWhite, kWhite.WithAlpha(0)}});
}

bool PlayButtonHangingDecor::IsShown() const { return GetNode().IsActiveSelf(); }

void PlayButtonHangingDecor::Show() {
  GetNode().SetActive(true);
  StopAnim();
  // The sparkles play on enable, so they are switched off here and begin only when StartSwing
  // turns them on.
  _sparkleFx->SetActive(false);
  // The three tweens run side by side, so the drop lasts 0.5 seconds, the longest of them, and
  // ends with the pendant turned to 9 degrees.
  _appearAnim = Sequence(*this)
                    .Append(tween::Scale(*_pendant, 1, 0.3f).From(0.0f).Eased(Ease::OutBack))
                    .Join(tween::AnchoredMoveY(*_pendant, 0, 0.5f).From(110.0f).Eased(Ease::OutBounce))
                    .Join(tween::Rotate(*_pendant, kSwingAngle, 0.5f))
                    .OnComplete([this] { StartSwing(); });
}

void PlayButtonHangingDecor::StartSwing() {
  // Starts from the 9 degrees that the drop left, so there is no jump. It turns to -9 in 0.9
  // seconds and back in another 0.9.
  _swingAnim =
      tween::Rotate(*_pendant, -kSwingAngle, kSwingTime).Eased(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
  _sparkleFx->SetActive(true);
}

void PlayButtonHangingDecor::Hide() {
  StopAnim();
  GetNode().SetActive(false);
}

void PlayButtonHangingDecor::StopAnim() {
  _appearAnim.Stop();
  _swingAnim.Stop();
  // Set after both tweens have stopped, so that neither turns the pendant again.
  _pendant->SetLocalRotation(0);
}

}  // namespace zv
