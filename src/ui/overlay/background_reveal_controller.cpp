/*
 * Two things move here side by side: an awaited animation drives how far the cover is open, and
 * the per-frame update scrolls the pattern while the cover is visible. Both advance by the same
 * capped step. `_animVersion` settles who owns the cover: a newer request raises it, and an older
 * animation notices after its next frame and ends without writing again.
 */
#include "ui/overlay/background_reveal_controller.h"

#include "engine/render/cover_material.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "ui/kit/theme.h"

namespace zv {
namespace {

/// Keeps the rounding in a sum of steps from costing an extra frame.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

float BackgroundRevealController::Step() { return std::min(Time::Delta(TimeMode::Real), MaxStep); }

void BackgroundRevealController::Build() {
  _material = std::make_shared<CoverMaterial>();
  _material->decor = Art("Transition/cover_pattern");
  _material->rimColor = kit::kCream;

  _image = GetNode().AddChild("transition_cover").Stretch().SetActive(false).Add<Image>(kit::kGrass);
  _image->SetMaterial(_material);
  _image->SetRaycastTarget(true);
}

void BackgroundRevealController::OnUpdate() {
  if (IsVisible()) TickDecor();
}

bool BackgroundRevealController::IsVisible() const { return _image->GetNode().IsActiveSelf(); }

void BackgroundRevealController::SetVisible(bool visible) { _image->GetNode().SetActive(visible); }

Task<> BackgroundRevealController::PlayRevealIn() {
  // Only closing restarts the pattern's intro; opening carries on from whatever phase it has
  // reached.
  _decorPhase = DecorPhase::Intro;
  _decorPhaseTime = 0;
  SetVisible(true);
  co_await Animate(CoverMaterial::kOpen, CoverMaterial::kCovered);
}

Task<> BackgroundRevealController::PlayRevealOut() {
  SetVisible(true);
  // An animation that was taken over returns false, and hiding the cover then would switch it off
  // under its new owner.
  if (co_await Animate(CoverMaterial::kCovered, CoverMaterial::kOpen)) SetVisible(false);
}

void BackgroundRevealController::SetCovered() {
  // Ends any running animation, which would otherwise overwrite the covered state on its next
  // frame.
  ++_animVersion;
  _material->revealProgress = CoverMaterial::kCovered;
  SetVisible(true);
}

Task<bool> BackgroundRevealController::Animate(float from, float to) {
  const int version = ++_animVersion;
  const float length = std::max(duration, 0.0f);
  // A duration of 0 or less skips the loop, so nothing is divided by zero and the end state is set
  // without waiting for a frame.
  for (float elapsed = 0; elapsed < length - kTimeTolerance; elapsed += Step()) {
    _material->revealProgress = Lerp(from, to, Evaluate(ease, elapsed / length));
    co_await NextFrame();
    if (version != _animVersion || IsDestroyed()) co_return false;
  }
  _material->revealProgress = to;
  co_return true;
}

void BackgroundRevealController::TickDecor() {
  const float step = Step();
  const Vec2 speed = _decorPhase == DecorPhase::Intro ? AdvanceIntro(step) : _material->decorScrollSpeed;
  const Vec2 offset = _material->decorScrollOffset + speed * step;
  // Wrapping keeps the offset within one repeat of the pattern: 1.05 becomes 0.05.
  _material->decorScrollOffset = {Repeat(offset.x, 1), Repeat(offset.y, 1)};
}

// With the default times the speed falls until 0.8 s, holds until 1.4 s and reaches the idle drift
// at 1.8 s. At 1.6 s `sinceHold` is 0.2 and the blend 0.5, halfway between the two speeds.
Vec2 BackgroundRevealController::AdvanceIntro(float step) {
  _decorPhaseTime += step;
  const float intro = std::max(duration, 0.0f);
  if (_decorPhaseTime < intro) return Lerp(introSpeed, slowSpeed, _decorPhaseTime / intro);
  const float sinceHold = _decorPhaseTime - intro - std::max(slowHold, 0.0f);
  if (sinceHold < 0) return slowSpeed;

  const float blend = lerpToIdle > 0 ? sinceHold / lerpToIdle : 1;
  if (blend >= 1) _decorPhase = DecorPhase::Idle;
  return Lerp(slowSpeed, _material->decorScrollSpeed, blend);
}

}  // namespace zv
