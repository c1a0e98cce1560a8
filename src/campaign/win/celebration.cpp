/*
 * Builds the particle effects of a win (confetti, fireworks and twinkles) as child nodes of a
 * parent that the caller supplies. Two private helpers hold the settings that emitters share, one
 * for the look of the confetti and one for a firework's sparks, and the callers add motion and
 * place. No state is kept here between calls.
 */
#include "campaign/win/celebration.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/kit/theme.h"

namespace zv {
namespace {

struct Firework {
  Vec2 position;
  Color color;
};

/// From the screen's middle. The low ones go off far enough under the cheer and its hint that their sparks never reach
/// the text.
constexpr Firework kFireworks[] = {{{-290, 640}, kit::kSun},   {{300, -800}, kit::kSky}, {{310, 760}, kit::kBerry},
                                   {{-310, -860}, kit::kPlum}, {{0, 900}, kit::kGrass},  {{40, -980}, kit::kSun}};
constexpr float kFireworkInterval = 0.2f;

ParticleSettings Confetti() {
  return {.sprites = {Art("Kit/confetti"), Art("Kit/confetti"), Art("Kit/star")},
          .playOnEnable = true,
          .size = {22, 40},
          .rotation = {0, 360},
          .spin = {-420, 420},
          .colors = {kit::kSun, kit::kBerry, kit::kSky, kit::kGrass, kit::kPlum, kit::kCream}};
}

void AddCannon(Node& parent, Vec2 side, float direction) {
  ParticleSettings volley = Confetti();
  volley.burst = 55;
  volley.lifetime = {1.8f, 2.8f};
  volley.direction = direction;
  volley.spread = 40;
  volley.speed = {1200, 3200};
  volley.gravity = 1100;
  volley.drag = 2.2f;
  parent.AddChild("cannon").Anchor(side).Add<ParticleSystem>(volley);
}

// One pass lasts a whole round: 0.2 s times 6 fireworks is 1.2 s. The sixth starts at 1.0 s and
// the first comes round again at 1.2 s, so the looping keeps the turns even. A new entry in the
// table lengthens the round by itself.
ParticleSettings Sparks(Color color) {
  return {.sprites = {Art("Kit/sparkle"), Art("Kit/star"), Art("Kit/circle")},
          .burst = 44,
          .duration = kFireworkInterval * std::size(kFireworks),
          .loop = true,
          .lifetime = {0.7f, 1.1f},
          .speed = {520, 980},
          .gravity = 380,
          .drag = 3.2f,
          .size = {16, 46},
          .spin = {-200, 200},
          .colors = {color, color, kit::kCream}};
}

}  // namespace

void AddConfetti(Node& parent) {
  // The angles mirror each other about 90, straight up: 62 leans right from the left edge, and 180
  // - 62 = 118 leans left from the right edge.
  AddCannon(parent, anchor::kLeft, 62);
  AddCannon(parent, anchor::kRight, 118);

  ParticleSettings rain = Confetti();
  rain.rate = 7;
  rain.loop = true;
  rain.lifetime = {4, 6};
  // A line without height, so the pieces start spread across the top and not from one point.
  rain.box = {1200, 0};
  rain.direction = -90;
  rain.spread = 30;
  rain.speed = {180, 320};
  parent.AddChild("rain").Anchor(anchor::kTop).At(0, 40).Add<ParticleSystem>(rain);
}

void AddFireworks(Node& parent) {
  float delay = 0;
  for (const auto& [position, color] : kFireworks) {
    auto& sparks = parent.AddChild("burst").SetAnchoredPosition(position).Add<ParticleSystem>(Sparks(color));
    // The capture refers to the component and not to a variable of the loop, so it still holds
    // when the delay ends.
    tween::DelayedCall(sparks, delay, [&sparks] { sparks.Play(); });
    delay += kFireworkInterval;
  }
}

// The colour runs from clear to white and back to clear over each sparkle's life, so none appears
// or vanishes abruptly.
void AddTwinkles(Node& parent, float radius) {
  parent.AddChild("twinkles")
      .Add<ParticleSystem>(ParticleSettings{.sprites = {Art("Kit/sparkle")},
                                            .rate = 6,
                                            .loop = true,
                                            .playOnEnable = true,
                                            .lifetime = {0.6f, 1},
                                            .radius = radius,
                                            .speed = {20, 60},
                                            .size = {36, 76},
                                            .colorOverLife = {kWhite.WithAlpha(0), kWhite, kWhite.WithAlpha(0)}});
}

}  // namespace zv
