/*
 * Builds the win streak's decorations: a wall to fill a screen, and a podium with three swaying
 * animals. Both functions add children to a node they are given and keep no state; the endless
 * tweens and the looping sparkles need no further calls.
 */
#include "seasonal/win_streak/win_streak_scenery.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

// The pivot at the bottom makes the animal rock about its feet rather than its middle. `seconds`
// is one swing from -5 to 5 degrees, so 0.7 gives a full sway of 1.4 seconds.
Node& AddCheering(Node& podium, std::string_view art, Vec2 position, float scale, float seconds) {
  constexpr float kSwayDegrees = 5;
  Node& animal = kit::Picture(podium, "animal", art).SetPivot(anchor::kBottom).At(position.x, position.y).GetNode();
  animal.SetLocalScale(scale);
  tween::Rotate(animal, kSwayDegrees, seconds)
      .From(-kSwayDegrees)
      .Eased(Ease::InOutSine)
      .Loops(Tween::kForever, LoopType::Yoyo);
  return animal;
}

}  // namespace

void AddRoyalHall(Node& parent) {
  parent.AddChild("wall").Stretch().Add<Image>(Art("WinStreak/wall"), ImageMode::Simple).SetRaycastTarget(true);
  parent.AddChild("wallpaper").Stretch().Add<Image>(Art("WinStreak/wallpaper"), ImageMode::Tiled);
}

Node& AddPodium(Node& parent) {
  Node& podium = parent.AddChild("podium");
  kit::SunRays(podium, "rays").At(0, 360).Sized(900, 900);
  // The three swing times differ, which keeps the animals from rocking in step.
  AddCheering(podium, "WinStreak/sheep", {-228, 112}, 1, 0.7f);
  AddCheering(podium, "WinStreak/chick", {228, 82}, 1, 0.55f);
  Node& champion = AddCheering(podium, "WinStreak/champion", {0, 172}, 1, 1.1f);
  // The crown is a child of the champion, not of the podium, so it tilts along with the head.
  kit::Picture(champion, "crown", "Lobby/crown")
      .Anchor(anchor::kTop)
      .At(8, 8)
      .Sized(160, 160)
      .GetNode()
      .SetLocalRotation(-8);
  // Added after the animals, so that the steps come later among the siblings than the feet
  // standing on them.
  kit::Picture(podium, "steps", "WinStreak/podium").SetPivot(anchor::kBottom).At(0, 0);
  podium.AddChild("sparkles")
      .At(0, 380)
      .Add<ParticleSystem>(ParticleSettings{.sprites = {Art("Kit/sparkle")},
                                            .rate = 6,
                                            .loop = true,
                                            .playOnEnable = true,
                                            .lifetime = {0.9f, 1.6f},
                                            .box = {720, 360},
                                            .speed = {10, 40},
                                            .size = {26, 54},
                                            .colors = {kWhite, kit::kSun}});
  return podium;
}

}  // namespace zv
