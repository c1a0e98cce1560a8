/*
 * Fires confetti from two particle cannons at the left and right edges of the node. Build creates
 * them and hides the node; Play shows it again, gives both cannons the same sprites and starts
 * them.
 */
#include "play/effects/win_effect.h"

#include "engine/assets/sprite.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "ui/kit/theme.h"

namespace zv {
namespace {

constexpr float kCannonHeight = 0.25f;
/// Degrees from straight up, toward the middle.
constexpr float kCannonTilt = 17;

ParticleSettings Cannon(float direction) {
  return {.burst = 60,
          .rate = 80,
          .duration = 0.35f,
          .lifetime = {1.4f, 2.2f},
          .direction = direction,
          .spread = 32,
          .speed = {1800, 5800},
          .gravity = 1500,
          .drag = 2.2f,
          .size = {30, 58},
          .rotation = {0, 360},
          .spin = {-420, 420},
          .colors = {kit::kBerry, kit::kSun, kit::kSky, kit::kPlum, kit::kCream, kit::kSunDark}};
}

std::vector<const Sprite*> RandomLook() {
  constexpr const char* kAccents[] = {"Kit/confetti", "Kit/star", "Kit/sparkle"};
  const Sprite* confetti = Art("Kit/confetti");
  // Confetti fills two of the three entries, and the third too when it is drawn as the accent, so
  // it is never outnumbered.
  return {confetti, confetti, Art(kAccents[Random::Cosmetic().Range(0, static_cast<int>(std::size(kAccents)))])};
}

}  // namespace

void WinEffect::Build() {
  // With 90 as straight up, the left cannon points at 73 degrees and the right one at 107, both
  // leaning inward.
  _cannons = {GetNode().AddChild("left").Anchor({0, kCannonHeight}).Add<ParticleSystem>(Cannon(90 - kCannonTilt)),
              GetNode().AddChild("right").Anchor({1, kCannonHeight}).Add<ParticleSystem>(Cannon(90 + kCannonTilt))};
  Hide();
}

void WinEffect::Play() {
  GetNode().SetActive(true);
  // Drawn once, before the loop, so that the two sides match.
  const std::vector<const Sprite*> look = RandomLook();
  for (const auto& cannon : _cannons) {
    cannon->settings.sprites = look;
    cannon->Play();
  }
}

void WinEffect::Hide() { GetNode().SetActive(false); }

}  // namespace zv
